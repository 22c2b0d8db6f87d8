<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Causes</name>
    <message>
        <source>Worked as if in parallel: in series the resistances simply add up</source>
        <translation>Calculado como si fuera en paralelo: en serie las resistencias simplemente se suman</translation>
    </message>
    <message>
        <source>This is 1 divided by RT: in series RT is simply the sum of the resistances</source>
        <translation>Esto es 1 dividido entre RT: en serie RT es simplemente la suma de las resistencias</translation>
    </message>
    <message>
        <source>Ohm&apos;s law upside down: the current is the voltage divided by the resistance, I = Vs / RT</source>
        <translation>Ley de Ohm al revés: la intensidad es el voltaje dividido entre la resistencia, I = Vs / RT</translation>
    </message>
    <message>
        <source>Multiplied instead of divided: I = Vs / RT</source>
        <translation>Multiplicado en vez de dividido: I = Vs / RT</translation>
    </message>
    <message>
        <source>The whole source voltage put across one resistor: in series the resistors share it, each gets the current I × its resistance</source>
        <translation>Todo el voltaje de la fuente puesto en una sola resistencia: en serie las resistencias se lo reparten, cada una recibe la intensidad I × su resistencia</translation>
    </message>
    <message>
        <source>The source voltage shared out equally: in series each resistor takes a share in step with its resistance, I × its resistance</source>
        <translation>El voltaje de la fuente repartido a partes iguales: en serie cada resistencia toma una parte según su valor, I × su resistencia</translation>
    </message>
    <message>
        <source>Worked with the whole source voltage across one resistor: in series one current flows through them all, the same current I</source>
        <translation>Calculado con todo el voltaje de la fuente en una resistencia: en serie una sola corriente pasa por todas, la misma intensidad I</translation>
    </message>
    <message>
        <source>The same current flows through every resistor in series: it is not used up</source>
        <translation>La misma corriente pasa por cada resistencia en serie: no se gasta</translation>
    </message>
    <message>
        <source>The current I × RT is the source voltage, not a power: TP = Vs × I</source>
        <translation>La intensidad I × RT es el voltaje de la fuente, no una potencia: TP = Vs × I</translation>
    </message>
    <message>
        <source>Resistances added as if in series: in parallel add 1/R1 + 1/R2 + 1/R3 + 1/R4, then divide 1 by the sum</source>
        <translation>Resistencias sumadas como en serie: en paralelo suma 1/R1 + 1/R2 + 1/R3 + 1/R4 y después divide 1 entre la suma</translation>
    </message>
    <message>
        <source>Product over sum works for two resistors only: RT = 1 / (1/R1 + 1/R2 + 1/R3 + 1/R4)</source>
        <translation>Producto entre suma solo sirve para dos resistencias: RT = 1 / (1/R1 + 1/R2 + 1/R3 + 1/R4)</translation>
    </message>
    <message>
        <source>This is 1 divided by RT: you added 1/R for each resistor; now divide 1 by the sum</source>
        <translation>Esto es 1 dividido entre RT: sumaste 1/R de cada resistencia; ahora divide 1 entre la suma</translation>
    </message>
    <message>
        <source>Shared out as if in series: in parallel every branch has the whole source voltage, Vs</source>
        <translation>Repartido como en serie: en paralelo cada rama tiene todo el voltaje de la fuente, Vs</translation>
    </message>
    <message>
        <source>A branch given the total current: each branch takes its own share, Vs / its resistance</source>
        <translation>A una rama le diste la intensidad total: cada rama toma su propia parte, Vs / su resistencia</translation>
    </message>
    <message>
        <source>Ohm&apos;s law upside down: a branch current is Vs / its resistance</source>
        <translation>Ley de Ohm al revés: la intensidad de una rama es Vs / su resistencia</translation>
    </message>
    <message>
        <source>The total current shared out equally: a branch with less resistance takes more, Vs / its resistance</source>
        <translation>La intensidad total repartida a partes iguales: una rama con menos resistencia toma más, Vs / su resistencia</translation>
    </message>
    <message>
        <source>Worked from the resistances added as if in series: IT = I1 + I2 + I3 + I4</source>
        <translation>Calculado con las resistencias sumadas como en serie: IT = I1 + I2 + I3 + I4</translation>
    </message>
    <message>
        <source>Worked with the total current: a branch&apos;s power is its own current × Vs</source>
        <translation>Calculado con la intensidad total: la potencia de una rama es su propia intensidad × Vs</translation>
    </message>
    <message>
        <source>The total current IT × RT is the source voltage, not a power: PT = IT × Vs</source>
        <translation>La intensidad total IT × RT es el voltaje de la fuente, no una potencia: PT = IT × Vs</translation>
    </message>
    <message>
        <source>All four added as if in series: R2 is in parallel with the branch R3 + R4, so RT = R1 + Rp</source>
        <translation>Las cuatro sumadas como en serie: R2 está en paralelo con la rama R3 + R4, así que RT = R1 + Rp</translation>
    </message>
    <message>
        <source>R3 and R4 taken as separate branches: they are in series, one branch R34 = R3 + R4</source>
        <translation>R3 y R4 tomadas como ramas separadas: están en serie, una sola rama R34 = R3 + R4</translation>
    </message>
    <message>
        <source>R1 taken as a branch: it carries the whole current, in series with the rest, RT = R1 + Rp</source>
        <translation>R1 tomada como rama: por ella pasa toda la corriente, en serie con el resto, RT = R1 + Rp</translation>
    </message>
    <message>
        <source>1/R2 + 1/R34 is 1 divided by Rp: divide 1 by it before adding R1</source>
        <translation>1/R2 + 1/R34 es 1 dividido entre Rp: divide 1 entre ese número antes de sumar R1</translation>
    </message>
    <message>
        <source>This is 1 divided by RT: divide 1 by it to get RT</source>
        <translation>Esto es 1 dividido entre RT: divide 1 entre ese número para obtener RT</translation>
    </message>
    <message>
        <source>Worked from all four resistances added as if in series: It = Vs / RT with RT = R1 + Rp</source>
        <translation>Calculado con las cuatro resistencias sumadas como en serie: It = Vs / RT con RT = R1 + Rp</translation>
    </message>
    <message>
        <source>The whole source voltage put across R1: R1 shares it with the parallel part, VR1 = It × R1</source>
        <translation>Todo el voltaje de la fuente puesto en R1: R1 lo comparte con la parte en paralelo, VR1 = It × R1</translation>
    </message>
    <message>
        <source>R1 does not have the whole source voltage: it carries the total current, IR1 = It</source>
        <translation>R1 no tiene todo el voltaje de la fuente: por ella pasa la intensidad total, IR1 = It</translation>
    </message>
    <message>
        <source>R1 takes part of the source voltage: VR2 = It × Rp</source>
        <translation>R1 toma parte del voltaje de la fuente: VR2 = It × Rp</translation>
    </message>
    <message>
        <source>The source voltage shared out equally: R1 and the parallel part take shares in step with their resistances, VR2 = It × Rp</source>
        <translation>El voltaje de la fuente repartido a partes iguales: R1 y la parte en paralelo toman partes según sus resistencias, VR2 = It × Rp</translation>
    </message>
    <message>
        <source>A branch current given the total current: the total current It splits between R2 and the branch of R3 and R4</source>
        <translation>A una rama le diste la intensidad total: la intensidad total It se reparte entre R2 y la rama de R3 y R4</translation>
    </message>
    <message>
        <source>R2 does not have the whole source voltage: IR2 = VR2 / R2</source>
        <translation>R2 no tiene todo el voltaje de la fuente: IR2 = VR2 / R2</translation>
    </message>
    <message>
        <source>R3 alone does not have VR2 across it: the branch R3 + R4 does, IR3 = VR2 / R34</source>
        <translation>VR2 no está en R3 sola, sino en la rama R3 + R4: IR3 = VR2 / R34</translation>
    </message>
    <message>
        <source>The whole branch voltage VR2 put across one resistor: R3 and R4 in series share it</source>
        <translation>Todo el voltaje de la rama VR2 puesto en una resistencia: R3 y R4 en serie se lo reparten</translation>
    </message>
    <message>
        <source>R4 does not carry the total current: it is in the branch with R3, IR4 = IR3</source>
        <translation>Por R4 no pasa la intensidad total: está en la rama con R3, IR4 = IR3</translation>
    </message>
    <message>
        <source>Worked with the source voltage: a resistor&apos;s power is its own voltage × its own current</source>
        <translation>Calculado con el voltaje de la fuente: la potencia de una resistencia es su propio voltaje × su propia intensidad</translation>
    </message>
    <message>
        <source>An invisible character in the number</source>
        <translation>Un carácter invisible en el número</translation>
    </message>
    <message>
        <source>A no-break space before the number</source>
        <translation>Un espacio de no separación antes del número</translation>
    </message>
    <message>
        <source>Thousands separators in the number</source>
        <translation>Separadores de miles en el número</translation>
    </message>
    <message>
        <source>A comma in the number</source>
        <translation>Una coma en el número</translation>
    </message>
    <message>
        <source>A unit letter the boxes do not read</source>
        <translation>Una letra de unidad que las casillas no leen</translation>
    </message>
    <message>
        <source>The wrong unit prefix letter</source>
        <translation>La letra de prefijo equivocada</translation>
    </message>
    <message>
        <source>A minus sign lost or added in the power of ten</source>
        <translation>Un signo menos perdido o de más en la potencia de diez</translation>
    </message>
    <message>
        <source>A sum typed instead of its value</source>
        <translation>Una operación escrita en lugar de su resultado</translation>
    </message>
    <message>
        <source>A minus sign typed on a positive value</source>
        <translation>Un signo menos en un valor positivo</translation>
    </message>
    <message>
        <source>The decimal point in the wrong place</source>
        <translation>El separador decimal en el lugar equivocado</translation>
    </message>
    <message>
        <source>A unit prefix slip</source>
        <translation>Un error en el prefijo de la unidad</translation>
    </message>
    <message>
        <source>A power of ten typed wrong</source>
        <translation>Una potencia de diez mal escrita</translation>
    </message>
    <message>
        <source>Rounded too early</source>
        <translation>Redondeado demasiado pronto</translation>
    </message>
    <message>
        <source>Series resistances worked as if in parallel</source>
        <translation>Resistencias en serie calculadas como en paralelo</translation>
    </message>
    <message>
        <source>The last step of 1 divided by the sum forgotten</source>
        <translation>Olvidado el último paso, 1 dividido entre la suma</translation>
    </message>
    <message>
        <source>A resistor or branch left out of a sum</source>
        <translation>Una resistencia o rama olvidada en una suma</translation>
    </message>
    <message>
        <source>Ohm&apos;s law upside down</source>
        <translation>Ley de Ohm al revés</translation>
    </message>
    <message>
        <source>Multiplied instead of divided</source>
        <translation>Multiplicado en vez de dividido</translation>
    </message>
    <message>
        <source>The whole source voltage put across one resistor</source>
        <translation>Todo el voltaje de la fuente en una sola resistencia</translation>
    </message>
    <message>
        <source>Shared out equally</source>
        <translation>Repartido a partes iguales</translation>
    </message>
    <message>
        <source>A voltage share turned upside down</source>
        <translation>Una parte del voltaje al revés</translation>
    </message>
    <message>
        <source>A series current worked from the whole source voltage</source>
        <translation>Una intensidad en serie calculada con todo el voltaje de la fuente</translation>
    </message>
    <message>
        <source>Current thought to be used up along the chain</source>
        <translation>Creer que la corriente se gasta a lo largo del circuito</translation>
    </message>
    <message>
        <source>A current worked as 1 / R</source>
        <translation>Una intensidad calculada como 1 / R</translation>
    </message>
    <message>
        <source>I × RT taken for the total power</source>
        <translation>I × RT tomado por la potencia total</translation>
    </message>
    <message>
        <source>A power worked as V / R</source>
        <translation>Una potencia calculada como V / R</translation>
    </message>
    <message>
        <source>A power worked as I × R</source>
        <translation>Una potencia calculada como I × R</translation>
    </message>
    <message>
        <source>Parallel resistances added as if in series</source>
        <translation>Resistencias en paralelo sumadas como en serie</translation>
    </message>
    <message>
        <source>Product over sum used for more than two resistors</source>
        <translation>Producto entre suma usado con más de dos resistencias</translation>
    </message>
    <message>
        <source>Parallel voltage shared out as if in series</source>
        <translation>Voltaje en paralelo repartido como en serie</translation>
    </message>
    <message>
        <source>A branch given the total current</source>
        <translation>A una rama le diste la intensidad total</translation>
    </message>
    <message>
        <source>Total current worked from resistances added as if in series</source>
        <translation>Intensidad total calculada con resistencias sumadas como en serie</translation>
    </message>
    <message>
        <source>A branch power worked with the total current</source>
        <translation>La potencia de una rama calculada con la intensidad total</translation>
    </message>
    <message>
        <source>IT × RT taken for the total power</source>
        <translation>IT × RT tomado por la potencia total</translation>
    </message>
    <message>
        <source>All four resistances added as if in series</source>
        <translation>Las cuatro resistencias sumadas como en serie</translation>
    </message>
    <message>
        <source>R3 and R4 taken as separate branches</source>
        <translation>R3 y R4 tomadas como ramas separadas</translation>
    </message>
    <message>
        <source>R1 taken as a parallel branch</source>
        <translation>R1 tomada como rama en paralelo</translation>
    </message>
    <message>
        <source>1 divided by the sum forgotten for Rp</source>
        <translation>Olvidado 1 dividido entre la suma para Rp</translation>
    </message>
    <message>
        <source>Total current worked from all four added as if in series</source>
        <translation>Intensidad total calculada con las cuatro sumadas como en serie</translation>
    </message>
    <message>
        <source>The whole source voltage put across R1</source>
        <translation>Todo el voltaje de la fuente en R1</translation>
    </message>
    <message>
        <source>IR1 worked from the whole source voltage</source>
        <translation>IR1 calculada con todo el voltaje de la fuente</translation>
    </message>
    <message>
        <source>The whole source voltage put across R2</source>
        <translation>Todo el voltaje de la fuente en R2</translation>
    </message>
    <message>
        <source>A branch current given the total current</source>
        <translation>A una rama le diste la intensidad total</translation>
    </message>
    <message>
        <source>IR2 worked from the whole source voltage</source>
        <translation>IR2 calculada con todo el voltaje de la fuente</translation>
    </message>
    <message>
        <source>The current split in half at a junction</source>
        <translation>La corriente dividida por la mitad en un nudo</translation>
    </message>
    <message>
        <source>IR3 worked as if R3 alone had the branch voltage</source>
        <translation>IR3 calculada como si R3 sola tuviera el voltaje de la rama</translation>
    </message>
    <message>
        <source>The whole branch voltage put across one resistor</source>
        <translation>Todo el voltaje de la rama en una sola resistencia</translation>
    </message>
    <message>
        <source>R4 given the total current</source>
        <translation>A R4 le diste la intensidad total</translation>
    </message>
    <message>
        <source>A resistor&apos;s power worked with the source voltage</source>
        <translation>La potencia de una resistencia calculada con el voltaje de la fuente</translation>
    </message>
    <message>
        <source>Unknown cause</source>
        <translation>Causa desconocida</translation>
    </message>
    <message>
        <source>10 times the right value: check the decimal point</source>
        <translation>10 veces el valor correcto: revisa el separador decimal</translation>
    </message>
    <message>
        <source>10 times the right value: check the unit prefix</source>
        <translation>10 veces el valor correcto: revisa el prefijo de la unidad</translation>
    </message>
    <message>
        <source>10 times the right value: check the power of ten</source>
        <translation>10 veces el valor correcto: revisa la potencia de diez</translation>
    </message>
    <message>
        <source>100 times the right value: check the decimal point</source>
        <translation>100 veces el valor correcto: revisa el separador decimal</translation>
    </message>
    <message>
        <source>100 times the right value: check the unit prefix</source>
        <translation>100 veces el valor correcto: revisa el prefijo de la unidad</translation>
    </message>
    <message>
        <source>100 times the right value: check the power of ten</source>
        <translation>100 veces el valor correcto: revisa la potencia de diez</translation>
    </message>
    <message>
        <source>1000 times the right value: check the decimal point</source>
        <translation>1000 veces el valor correcto: revisa el separador decimal</translation>
    </message>
    <message>
        <source>1000 times the right value: check the unit prefix</source>
        <translation>1000 veces el valor correcto: revisa el prefijo de la unidad</translation>
    </message>
    <message>
        <source>1000 times the right value: check the power of ten</source>
        <translation>1000 veces el valor correcto: revisa la potencia de diez</translation>
    </message>
    <message>
        <source>A million times the right value: check the decimal point</source>
        <translation>Un millón de veces el valor correcto: revisa el separador decimal</translation>
    </message>
    <message>
        <source>A million times the right value: check the unit prefix</source>
        <translation>Un millón de veces el valor correcto: revisa el prefijo de la unidad</translation>
    </message>
    <message>
        <source>A million times the right value: check the power of ten</source>
        <translation>Un millón de veces el valor correcto: revisa la potencia de diez</translation>
    </message>
    <message>
        <source>A tenth of the right value: check the decimal point</source>
        <translation>Una décima parte del valor correcto: revisa el separador decimal</translation>
    </message>
    <message>
        <source>A tenth of the right value: check the unit prefix</source>
        <translation>Una décima parte del valor correcto: revisa el prefijo de la unidad</translation>
    </message>
    <message>
        <source>A tenth of the right value: check the power of ten</source>
        <translation>Una décima parte del valor correcto: revisa la potencia de diez</translation>
    </message>
    <message>
        <source>A hundredth of the right value: check the decimal point</source>
        <translation>Una centésima parte del valor correcto: revisa el separador decimal</translation>
    </message>
    <message>
        <source>A hundredth of the right value: check the unit prefix</source>
        <translation>Una centésima parte del valor correcto: revisa el prefijo de la unidad</translation>
    </message>
    <message>
        <source>A hundredth of the right value: check the power of ten</source>
        <translation>Una centésima parte del valor correcto: revisa la potencia de diez</translation>
    </message>
    <message>
        <source>A thousandth of the right value: check the decimal point</source>
        <translation>Una milésima parte del valor correcto: revisa el separador decimal</translation>
    </message>
    <message>
        <source>A thousandth of the right value: check the unit prefix</source>
        <translation>Una milésima parte del valor correcto: revisa el prefijo de la unidad</translation>
    </message>
    <message>
        <source>A thousandth of the right value: check the power of ten</source>
        <translation>Una milésima parte del valor correcto: revisa la potencia de diez</translation>
    </message>
    <message>
        <source>A millionth of the right value: check the decimal point</source>
        <translation>Una millonésima parte del valor correcto: revisa el separador decimal</translation>
    </message>
    <message>
        <source>A millionth of the right value: check the unit prefix</source>
        <translation>Una millonésima parte del valor correcto: revisa el prefijo de la unidad</translation>
    </message>
    <message>
        <source>A millionth of the right value: check the power of ten</source>
        <translation>Una millonésima parte del valor correcto: revisa la potencia de diez</translation>
    </message>
    <message>
        <source> (or, less likely, the power of ten&apos;s minus sign)</source>
        <translation> (o, menos probable, el signo menos de la potencia de diez)</translation>
    </message>
    <message>
        <source> (or, less likely, {factor})</source>
        <translation> (o, menos probable, {factor})</translation>
    </message>
    <message>
        <source> and </source>
        <translation> y </translation>
    </message>
    <message>
        <source>Right method: follows from your {values}</source>
        <translation>Método correcto: se deduce de tu {values}</translation>
    </message>
    <message>
        <source>An invisible character stands before the number: delete the box&apos;s text and type it again</source>
        <translation>Hay un carácter invisible antes del número: borra el texto de la casilla y escríbelo otra vez</translation>
    </message>
    <message>
        <source>An invisible character stands in the number: delete the box&apos;s text and type it again</source>
        <translation>Hay un carácter invisible en el número: borra el texto de la casilla y escríbelo otra vez</translation>
    </message>
    <message>
        <source>A no-break space stands before the number: delete it</source>
        <translation>Hay un espacio de no separación antes del número: bórralo</translation>
    </message>
    <message>
        <source>{quoted} is read as {read}; for {meant}, leave out the separator</source>
        <translation>{quoted} se lee como {read}; para {meant}, quita el separador</translation>
    </message>
    <message>
        <source>{quoted} is read as {read}: leave out the comma</source>
        <translation>{quoted} se lee como {read}: quita la coma</translation>
    </message>
    <message>
        <source>{quoted} is read as {read}: leave out the thousands separators and use a full stop</source>
        <translation>{quoted} se lee como {read}: quita los separadores de miles y usa un punto</translation>
    </message>
    <message>
        <source>{quoted} is read as {read}: leave out the thousands separators</source>
        <translation>{quoted} se lee como {read}: quita los separadores de miles</translation>
    </message>
    <message>
        <source>{quoted} is read as {read}: leave out the thousands separator and use a full stop</source>
        <translation>{quoted} se lee como {read}: quita el separador de miles y usa un punto</translation>
    </message>
    <message>
        <source>{quoted} is read as {read}: leave out the thousands separator</source>
        <translation>{quoted} se lee como {read}: quita el separador de miles</translation>
    </message>
    <message>
        <source>{quoted} is read as {read}: use a full stop for a decimal point</source>
        <translation>{quoted} se lee como {read}: usa un punto como separador decimal</translation>
    </message>
    <message>
        <source>{quoted} is read as {read}: use a full stop</source>
        <translation>{quoted} se lee como {read}: usa un punto</translation>
    </message>
    <message>
        <source>{typed} is not read: {quoted} is read as {read}; type it as {typeAs}</source>
        <translation>{typed} no se lee: {quoted} se lee como {read}; escríbelo así: {typeAs}</translation>
    </message>
    <message>
        <source>{typed} is not read: {quoted} is read as {read}; with {meantPrefix} for {typed} it would be right: type it as {typeAs}</source>
        <translation>{typed} no se lee: {quoted} se lee como {read}; con {meantPrefix} en vez de {typed} estaría bien: escríbelo así: {typeAs}</translation>
    </message>
    <message>
        <source>The power of ten has a minus sign too many: type it as {typeAs}</source>
        <translation>La potencia de diez tiene un signo menos de más: escríbelo así: {typeAs}</translation>
    </message>
    <message>
        <source>The power of ten has lost its minus sign: type it as {typeAs}</source>
        <translation>La potencia de diez perdió su signo menos: escríbelo así: {typeAs}</translation>
    </message>
    <message>
        <source>{quoted} is read as {read}; type the value, {typeAs}</source>
        <translation>{quoted} se lee como {read}; escribe el resultado, {typeAs}</translation>
    </message>
    <message>
        <source>{quoted} is read as {read}: a box reads one number, not a sum to work out</source>
        <translation>{quoted} se lee como {read}: una casilla lee un número, no una operación por hacer</translation>
    </message>
    <message>
        <source>Right but for the minus sign: type the value without it</source>
        <translation>Correcto salvo el signo menos: escribe el valor sin él</translation>
    </message>
    <message>
        <source>You rounded {symbol} to {value}: keep four figures until the end</source>
        <translation>Redondeaste {symbol} a {value}: conserva cuatro cifras hasta el final</translation>
    </message>
    <message>
        <source>This cannot be: a resistance is always more than 0 {ohm}</source>
        <translation>Esto no puede ser: una resistencia siempre es mayor que 0 {ohm}</translation>
    </message>
    <message>
        <source>This cannot be: a current in this circuit is never below 0</source>
        <translation>Esto no puede ser: en este circuito una intensidad nunca es menor que 0</translation>
    </message>
    <message>
        <source>This cannot be: a voltage in this circuit is never below 0</source>
        <translation>Esto no puede ser: en este circuito un voltaje nunca es menor que 0</translation>
    </message>
    <message>
        <source>This cannot be: a power in this circuit is never below 0</source>
        <translation>Esto no puede ser: en este circuito una potencia nunca es menor que 0</translation>
    </message>
    <message>
        <source>This cannot be: a resistor&apos;s voltage is never more than the source&apos;s, Vs = {value}</source>
        <translation>Esto no puede ser: el voltaje de una resistencia nunca es mayor que el de la fuente, Vs = {value}</translation>
    </message>
    <message>
        <source>This cannot be: a branch current is never more than the total current {symbol} = {value}</source>
        <translation>Esto no puede ser: la intensidad de una rama nunca es mayor que la intensidad total {symbol} = {value}</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Correcto</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Incorrecto</translation>
    </message>
    <message>
        <source>The whole voltage of a series chain put across one resistor</source>
        <translation>Todo el voltaje de una cadena en serie en una sola resistencia</translation>
    </message>
    <message>
        <source>The whole current of a parallel group put through one branch</source>
        <translation>Toda la corriente de un grupo en paralelo por una sola rama</translation>
    </message>
    <message>
        <source>{part} worked as if in parallel: its parts are in series and their resistances simply add up, {formula}</source>
        <translation>{part} calculado como si fuera en paralelo: sus partes están en serie y sus resistencias simplemente se suman, {formula}</translation>
    </message>
    <message>
        <source>{part} added as if in series: its branches are in parallel, add 1/R of each and divide 1 by the sum, {formula}</source>
        <translation>{part} sumado como en serie: sus ramas están en paralelo, suma 1/R de cada una y divide 1 entre la suma, {formula}</translation>
    </message>
    <message>
        <source>{part} is left out of the sum: {formula}</source>
        <translation>{part} falta en la suma: {formula}</translation>
    </message>
    <message>
        <source>Ohm&apos;s law upside down: the current is the voltage divided by the resistance, {formula}</source>
        <translation>Ley de Ohm al revés: la intensidad es el voltaje dividido entre la resistencia, {formula}</translation>
    </message>
    <message>
        <source>The whole voltage {part} put across one resistor: the parts in series share it, each takes the current × its resistance, {formula}</source>
        <translation>Todo el voltaje {part} puesto en una sola resistencia: las partes en serie se lo reparten, cada una recibe la intensidad × su resistencia, {formula}</translation>
    </message>
    <message>
        <source>The whole current {part} put through one branch: it splits between the branches, more through the one with less resistance, {formula}</source>
        <translation>Toda la intensidad {part} enviada por una sola rama: se reparte entre las ramas, más por la de menos resistencia, {formula}</translation>
    </message>
    <message>
        <source>V / R gives {value}, a current, not a power: power is V × I, or V × V / R</source>
        <translation>V / R da {value}, una intensidad, no una potencia: la potencia es V × I, o V × V / R</translation>
    </message>
    <message>
        <source>I × R gives {value}, a voltage, not a power: power is V × I, or I × I × R</source>
        <translation>I × R da {value}, un voltaje, no una potencia: la potencia es V × I, o I × I × R</translation>
    </message>
</context>
<context>
    <name>Circuits</name>
    <message>
        <source>Series circuit</source>
        <translation>Circuito en serie</translation>
    </message>
    <message>
        <source>Parallel circuit</source>
        <translation>Circuito en paralelo</translation>
    </message>
    <message>
        <source>Series-parallel circuit</source>
        <translation>Circuito mixto</translation>
    </message>
    <message>
        <source>Mixed circuits</source>
        <translation>Circuitos variados</translation>
    </message>
    <message>
        <source>Own circuit</source>
        <translation>Circuito propio</translation>
    </message>
    <message>
        <source>Own circuits</source>
        <translation>Circuitos propios</translation>
    </message>
    <message>
        <source>as each circuit sets</source>
        <translation>según cada circuito</translation>
    </message>
</context>
<context>
    <name>ExerciseKeys</name>
    <message>
        <source>Keys: F8 and Shift F8 wrong boxes, Ctrl Shift S score, F3 hint, Ctrl Return check, Alt C calculator, F2 solution.</source>
        <translation>Teclas: F8 y Mayús F8 casillas incorrectas, Ctrl Mayús S puntuación, F3 pista, Ctrl Intro comprobar, Alt C calculadora, F2 solución.</translation>
    </message>
    <message>
        <source>Ctrl</source>
        <translation>Ctrl</translation>
    </message>
    <message>
        <source>Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Mayús</translation>
    </message>
    <message>
        <source>Plus</source>
        <translation>Más</translation>
    </message>
    <message>
        <source>Minus</source>
        <translation>Menos</translation>
    </message>
    <message>
        <source>Equals</source>
        <translation>Igual</translation>
    </message>
    <message>
        <source>Submenu: Right opens it.</source>
        <translation>Submenú: flecha derecha lo abre.</translation>
    </message>
    <message>
        <source>Chosen: %1.</source>
        <translation>Elegido: %1.</translation>
    </message>
</context>
<context>
    <name>ExerciseSpeech</name>
    <message>
        <source>Copied the code %1</source>
        <translation>Código %1 copiado</translation>
    </message>
    <message>
        <source>, in %1</source>
        <translation>, en %1</translation>
    </message>
    <message>
        <source>Ctrl Return checks.</source>
        <translation>Ctrl Intro comprueba.</translation>
    </message>
</context>
<context>
    <name>ExerciseTitle</name>
    <message>
        <source>Series-Parallel Circuit</source>
        <translation>Circuito mixto</translation>
    </message>
    <message>
        <source>Parallel Circuit</source>
        <translation>Circuito en paralelo</translation>
    </message>
    <message>
        <source>Series Circuit</source>
        <translation>Circuito en serie</translation>
    </message>
    <message>
        <source>Own Circuit</source>
        <translation>Circuito propio</translation>
    </message>
</context>
<context>
    <name>HandIn</name>
    <message>
        <source>Handed in %1 of %2 problems of assignment %3 to %4.</source>
        <translation>Entregados %1 de %2 problemas de la tarea %3 en %4.</translation>
    </message>
    <message>
        <source> Your name is not in it: type it in the Progress window&apos;s Learner box, then hand in again.</source>
        <translation> Tu nombre no está: escríbelo en la casilla Alumno de la ventana Progreso y vuelve a entregar.</translation>
    </message>
</context>
<context>
    <name>HelpPageLibrary</name>
    <message>
        <source>Cannot read the help page %1</source>
        <translation>No se puede leer la página de ayuda %1</translation>
    </message>
    <message>
        <source>Cannot find the help page %1</source>
        <translation>No se encuentra la página de ayuda %1</translation>
    </message>
</context>
<context>
    <name>Levels</name>
    <message>
        <source>Starter</source>
        <translation>Inicial</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Estándar</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avanzado</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Clásico</translation>
    </message>
    <message>
        <source>Values given</source>
        <translation>Valores dados</translation>
    </message>
</context>
<context>
    <name>Practice</name>
    <message>
        <source>{skill} are due for review</source>
        <translation>{skill}: toca repasar</translation>
    </message>
    <message>
        <source>{skill} is due for review</source>
        <translation>{skill}: toca repasar</translation>
    </message>
    <message>
        <source>{skill} are not started yet</source>
        <translation>{skill}: aún sin empezar</translation>
    </message>
    <message>
        <source>{skill} is not started yet</source>
        <translation>{skill}: aún sin empezar</translation>
    </message>
    <message>
        <source>{skill} are at {level}</source>
        <translation>{skill}: nivel {level}</translation>
    </message>
    <message>
        <source>{skill} is at {level}</source>
        <translation>{skill}: nivel {level}</translation>
    </message>
    <message>
        <source>{circuit}: every skill is at {level}. Ready for {next}</source>
        <translation>{circuit}: todas las destrezas están en {level}. Listo para {next}</translation>
    </message>
    <message>
        <source>{circuit}: every skill is at {level} and none is due for review</source>
        <translation>{circuit}: todas las destrezas están en {level} y ninguna toca repasar</translation>
    </message>
    <message>
        <source>{circuit}: {clause}</source>
        <translation>{circuit}: {clause}</translation>
    </message>
    <message>
        <source>{reason}; {clause}</source>
        <translation>{reason}; {clause}</translation>
    </message>
    <message>
        <source>{circuit}: “{cause}” came up in {count} of your last {of} problems, so this problem practises {skill}</source>
        <translation>{circuit}: «{cause}» apareció en {count} de tus últimos {of} problemas, así que este problema practica: {skill}</translation>
    </message>
</context>
<context>
    <name>PractiseReasonLine</name>
    <message>
        <source>Practise Next: %1</source>
        <translation>Practicar a continuación: %1</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>&amp;High Contrast (the desktop&apos;s colours)</source>
        <translation>&amp;Alto contraste (los colores del escritorio)</translation>
    </message>
    <message>
        <source>&amp;High Contrast</source>
        <translation>&amp;Alto contraste</translation>
    </message>
</context>
<context>
    <name>Quantities</name>
    <message>
        <source>total resistance</source>
        <translation>resistencia total</translation>
    </message>
    <message>
        <source>current</source>
        <translation>intensidad</translation>
    </message>
    <message>
        <source>voltage across R1</source>
        <translation>voltaje en R1</translation>
    </message>
    <message>
        <source>current through R1</source>
        <translation>intensidad en R1</translation>
    </message>
    <message>
        <source>voltage across R2</source>
        <translation>voltaje en R2</translation>
    </message>
    <message>
        <source>current through R2</source>
        <translation>intensidad en R2</translation>
    </message>
    <message>
        <source>voltage across R3</source>
        <translation>voltaje en R3</translation>
    </message>
    <message>
        <source>current through R3</source>
        <translation>intensidad en R3</translation>
    </message>
    <message>
        <source>voltage across R4</source>
        <translation>voltaje en R4</translation>
    </message>
    <message>
        <source>current through R4</source>
        <translation>intensidad en R4</translation>
    </message>
    <message>
        <source>voltage across R5</source>
        <translation>voltaje en R5</translation>
    </message>
    <message>
        <source>current through R5</source>
        <translation>intensidad en R5</translation>
    </message>
    <message>
        <source>total power</source>
        <translation>potencia total</translation>
    </message>
    <message>
        <source>total current</source>
        <translation>intensidad total</translation>
    </message>
    <message>
        <source>power in R1</source>
        <translation>potencia en R1</translation>
    </message>
    <message>
        <source>power in R2</source>
        <translation>potencia en R2</translation>
    </message>
    <message>
        <source>power in R3</source>
        <translation>potencia en R3</translation>
    </message>
    <message>
        <source>power in R4</source>
        <translation>potencia en R4</translation>
    </message>
    <message>
        <source>source voltage</source>
        <translation>voltaje de la fuente</translation>
    </message>
    <message>
        <source>{value} Ohms</source>
        <translation>{value} ohmios</translation>
    </message>
    <message>
        <source>{value} Volts</source>
        <translation>{value} voltios</translation>
    </message>
</context>
<context>
    <name>Quiz</name>
    <message>
        <source>&lt;p&gt;Problem code %1, level %2.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Código del problema %1, nivel %2.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Given:&lt;br&gt;</source>
        <translation>&lt;p&gt;Datos:&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;On the way:&lt;br&gt;</source>
        <translation>&lt;p&gt;Por el camino:&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Where the feedback writes V, I, R or P alone, it means a resistor&apos;s voltage, current, resistance or power.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Donde la respuesta escribe V, I, R o P solas, se refiere al voltaje, la intensidad, la resistencia o la potencia de una resistencia.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Work out each value to four significant figures, in the unit its row gives. Type plain numbers with a full stop and no commas or spaces; E notation is fine (2.183E-3 for 0.002183). An answer within 3 % of the exact value is right.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Calcula cada valor con cuatro cifras significativas, en la unidad de su fila. Escribe números simples con punto y sin comas ni espacios; la notación E sirve (2.183E-3 para 0.002183). Una respuesta a menos del 3 % del valor exacto es correcta.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Right: %1</source>
        <translation>Correcto: %1</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation>%1 en %2</translation>
    </message>
    <message>
        <source>Schematic of the series circuit with its given values</source>
        <translation>Esquema del circuito en serie con sus valores dados</translation>
    </message>
    <message>
        <source>Schematic of the parallel circuit with its given values</source>
        <translation>Esquema del circuito en paralelo con sus valores dados</translation>
    </message>
    <message>
        <source>Schematic of the series-parallel circuit with its given values</source>
        <translation>Esquema del circuito mixto con sus valores dados</translation>
    </message>
    <message>
        <source>&lt;p&gt;Own circuit, values given.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Circuito propio, valores dados.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Schematic: %1, with its given values</source>
        <translation>Esquema: %1, con sus valores dados</translation>
    </message>
    <message>
        <source>&lt;p&gt;Circuit: %1&lt;/p&gt;</source>
        <translation>&lt;p&gt;Circuito: %1&lt;/p&gt;</translation>
    </message>
    <message>
        <source>amps</source>
        <translation>amperios</translation>
    </message>
    <message>
        <source>milliamps</source>
        <translation>miliamperios</translation>
    </message>
    <message>
        <source>kiloamps</source>
        <translation>kiloamperios</translation>
    </message>
    <message>
        <source>volts</source>
        <translation>voltios</translation>
    </message>
    <message>
        <source>millivolts</source>
        <translation>milivoltios</translation>
    </message>
    <message>
        <source>kilovolts</source>
        <translation>kilovoltios</translation>
    </message>
    <message>
        <source>watts</source>
        <translation>vatios</translation>
    </message>
    <message>
        <source>milliwatts</source>
        <translation>milivatios</translation>
    </message>
    <message>
        <source>kilowatts</source>
        <translation>kilovatios</translation>
    </message>
    <message>
        <source>ohms</source>
        <translation>ohmios</translation>
    </message>
    <message>
        <source>milliohms</source>
        <translation>miliohmios</translation>
    </message>
    <message>
        <source>kilo-ohms</source>
        <translation>kiloohmios</translation>
    </message>
    <message>
        <source>This is 1000 times the right value: the value in m%1 (%2)? This box takes %3, %1.</source>
        <translation>Es 1000 veces el valor correcto: ¿el valor en m%1 (%2)? Esta casilla admite %3, %1.</translation>
    </message>
    <message>
        <source>This is the right value divided by 1000: the value in k%1 (%2)? This box takes %3, %1.</source>
        <translation>Es el valor correcto dividido entre 1000: ¿el valor en k%1 (%2)? Esta casilla admite %3, %1.</translation>
    </message>
    <message>
        <source>. Or: %1</source>
        <translation>. O: %1</translation>
    </message>
</context>
<context>
    <name>Skills</name>
    <message>
        <source>Practising</source>
        <translation>Practicando</translation>
    </message>
    <message>
        <source>Familiar</source>
        <translation>Conocido</translation>
    </message>
    <message>
        <source>Mastered</source>
        <translation>Dominado</translation>
    </message>
    <message>
        <source>Not started</source>
        <translation>Sin empezar</translation>
    </message>
    <message>
        <source>total resistance in series</source>
        <translation>resistencia total en serie</translation>
    </message>
    <message>
        <source>total resistance in parallel</source>
        <translation>resistencia total en paralelo</translation>
    </message>
    <message>
        <source>total resistance of a series-parallel network</source>
        <translation>resistencia total de un circuito mixto</translation>
    </message>
    <message>
        <source>total current from the source</source>
        <translation>intensidad total de la fuente</translation>
    </message>
    <message>
        <source>the same current through series parts</source>
        <translation>la misma intensidad en serie</translation>
    </message>
    <message>
        <source>voltage across a resistor (I × R)</source>
        <translation>voltaje de una resistencia (I × R)</translation>
    </message>
    <message>
        <source>a parallel branch&apos;s voltage</source>
        <translation>voltaje de una rama en paralelo</translation>
    </message>
    <message>
        <source>branch currents</source>
        <translation>intensidades de las ramas</translation>
    </message>
    <message>
        <source>splitting a current between branches</source>
        <translation>reparto de una corriente entre ramas</translation>
    </message>
    <message>
        <source>a resistor&apos;s power</source>
        <translation>potencia de una resistencia</translation>
    </message>
    <message>
        <source>total power</source>
        <translation>potencia total</translation>
    </message>
    <message>
        <source>typing numbers and prefixes</source>
        <translation>escribir números y prefijos</translation>
    </message>
</context>
<context>
    <name>Speech</name>
    <message>
        <source>kilo-ohms</source>
        <translation>kiloohmios</translation>
    </message>
    <message>
        <source>megohms</source>
        <translation>megaohmios</translation>
    </message>
    <message>
        <source>gigohms</source>
        <translation>gigaohmios</translation>
    </message>
    <message>
        <source>ohms</source>
        <translation>ohmios</translation>
    </message>
    <message>
        <source>volts</source>
        <translation>voltios</translation>
    </message>
    <message>
        <source>amps</source>
        <translation>amperios</translation>
    </message>
    <message>
        <source>watts</source>
        <translation>vatios</translation>
    </message>
    <message>
        <source>femto</source>
        <translation>femto</translation>
    </message>
    <message>
        <source>pico</source>
        <translation>pico</translation>
    </message>
    <message>
        <source>nano</source>
        <translation>nano</translation>
    </message>
    <message>
        <source>micro</source>
        <translation>micro</translation>
    </message>
    <message>
        <source>milli</source>
        <translation>mili</translation>
    </message>
    <message>
        <source>kilo</source>
        <translation>kilo</translation>
    </message>
    <message>
        <source>mega</source>
        <translation>mega</translation>
    </message>
    <message>
        <source>giga</source>
        <translation>giga</translation>
    </message>
    <message>
        <source>tera</source>
        <translation>tera</translation>
    </message>
    <message>
        <source> times ten to the </source>
        <translation> por diez elevado a </translation>
    </message>
    <message>
        <source>minus </source>
        <translation>menos </translation>
    </message>
    <message>
        <source>times</source>
        <translation>por</translation>
    </message>
    <message>
        <source>minus</source>
        <translation>menos</translation>
    </message>
    <message>
        <source>divided by</source>
        <translation>dividido entre</translation>
    </message>
    <message>
        <source>over</source>
        <translation>entre</translation>
    </message>
    <message>
        <source>percent</source>
        <translation>por ciento</translation>
    </message>
    <message>
        <source> Wrong: every box.</source>
        <translation> Incorrectas: todas las casillas.</translation>
    </message>
    <message>
        <source> Wrong: {boxes}.</source>
        <translation> Incorrectas: {boxes}.</translation>
    </message>
    <message>
        <source> 1 more follows from your earlier answers.</source>
        <translation> 1 más se deduce de tus respuestas anteriores.</translation>
    </message>
    <message>
        <source> {count} more follow from your earlier answers.</source>
        <translation> {count} más se deducen de tus respuestas anteriores.</translation>
    </message>
    <message>
        <source>{percent} percent right.</source>
        <translation>{percent} por ciento correcto.</translation>
    </message>
    <message>
        <source>about {value}</source>
        <translation>unos {value}</translation>
    </message>
</context>
<context>
    <name>Symbols</name>
    <message>
        <source>V</source>
        <extracomment>The letter that a voltage&apos;s symbol starts with, as schools in this language write it (Vs, VR1, V3): U in German and French.</extracomment>
        <translation>V</translation>
    </message>
    <message>
        <source>Gnd</source>
        <translation>Tierra</translation>
    </message>
</context>
<context>
    <name>Worked solution</name>
    <message>
        <source>where</source>
        <translation>donde</translation>
    </message>
    <message>
        <source>and</source>
        <translation>y</translation>
    </message>
    <message>
        <source>Start here: {symbol} ({quantity}).</source>
        <translation>Empieza aquí: {symbol} ({quantity}).</translation>
    </message>
    <message>
        <source>Why:</source>
        <translation>Por qué:</translation>
    </message>
    <message>
        <source>the source (V1 on the drawing)</source>
        <translation>la fuente (V1 en el dibujo)</translation>
    </message>
    <message>
        <source>type it as {value}</source>
        <translation>escríbelo así: {value}</translation>
    </message>
    <message>
        <source>{right} of {boxes} right; 1 more follows from your own earlier answers.</source>
        <translation>{right} de {boxes} correctas; 1 más se deduce de tus propias respuestas anteriores.</translation>
    </message>
    <message>
        <source>{right} of {boxes} right; {follows} more follow from your own earlier answers.</source>
        <translation>{right} de {boxes} correctas; {follows} más se deducen de tus propias respuestas anteriores.</translation>
    </message>
    <message>
        <source>{right} of {boxes} right.</source>
        <translation>{right} de {boxes} correctas.</translation>
    </message>
    <message>
        <source>or</source>
        <translation>o</translation>
    </message>
    <message>
        <source>the source</source>
        <translation>la fuente</translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message>
        <source>Problem %1: %2    Code %3</source>
        <translation>Problema %1: %2    Código %3</translation>
    </message>
    <message>
        <source>Name: ______________________________</source>
        <translation>Nombre: ______________________________</translation>
    </message>
    <message>
        <source>Name: %1</source>
        <translation>Nombre: %1</translation>
    </message>
    <message>
        <source>    Level: %1</source>
        <translation>    Nivel: %1</translation>
    </message>
    <message>
        <source>    Problem %1 of %2</source>
        <translation>    Problema %1 de %2</translation>
    </message>
    <message>
        <source>Write each answer to four significant figures, in the unit its row gives (Ω, A, V or W): 2.291E6 or 2291000 for 2.291 MΩ. An answer within 3 % of the exact value is right.</source>
        <translation>Escribe cada respuesta con cuatro cifras significativas, en la unidad de su fila (Ω, A, V o W): 2.291E6 o 2291000 para 2,291 MΩ. Una respuesta a menos del 3 % del valor exacto es correcta.</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Símbolo</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Magnitud</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>Your answer</source>
        <translation>Tu respuesta</translation>
    </message>
    <message>
        <source>Working:</source>
        <translation>Cálculos:</translation>
    </message>
    <message>
        <source>Answer key</source>
        <translation>Soluciones</translation>
    </message>
    <message>
        <source>Each range is what the marking takes as right; its printed edges are right too.</source>
        <translation>Cada intervalo es lo que se cuenta como correcto; sus extremos impresos también lo son.</translation>
    </message>
    <message>
        <source>Problem %1, %2</source>
        <translation>Problema %1, %2</translation>
    </message>
    <message>
        <source>Ohmira worksheet: %1</source>
        <translation>Ficha de Ohmira: %1</translation>
    </message>
    <message>
        <source>The picture marks the battery V1; in the answers V1 is the %1.</source>
        <translation>El dibujo llama V1 a la pila; en las respuestas V1 es el %1.</translation>
    </message>
    <message>
        <source>right from %1 to %2 (%3)</source>
        <translation>correcto de %1 a %2 (%3)</translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>Página %1</translation>
    </message>
    <message>
        <source>Level: %1    %2</source>
        <translation>Nivel: %1    %2</translation>
    </message>
    <message>
        <source>Problem %1: %2</source>
        <translation>Problema %1: %2</translation>
    </message>
    <message>
        <source>Code %1</source>
        <translation>Código %1</translation>
    </message>
    <message>
        <source>Circuit: %1</source>
        <translation>Circuito: %1</translation>
    </message>
    <message>
        <source>Problem %1</source>
        <translation>Problema %1</translation>
    </message>
    <message>
        <source>%1 = %2 V, the battery</source>
        <translation>%1 = %2 V, la pila</translation>
    </message>
</context>
<context>
    <name>ohmira::CalculatorWindow</name>
    <message>
        <source>Copied.</source>
        <translation>Copiado.</translation>
    </message>
    <message>
        <source>Seven</source>
        <translation>Siete</translation>
    </message>
    <message>
        <source>Eight</source>
        <translation>Ocho</translation>
    </message>
    <message>
        <source>Nine</source>
        <translation>Nueve</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Clear entry</source>
        <translation>Borrar entrada</translation>
    </message>
    <message>
        <source>Four</source>
        <translation>Cuatro</translation>
    </message>
    <message>
        <source>Five</source>
        <translation>Cinco</translation>
    </message>
    <message>
        <source>Six</source>
        <translation>Seis</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Sumar</translation>
    </message>
    <message>
        <source>Subtract</source>
        <translation>Restar</translation>
    </message>
    <message>
        <source>One</source>
        <translation>Uno</translation>
    </message>
    <message>
        <source>Two</source>
        <translation>Dos</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>Tres</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>Multiplicar</translation>
    </message>
    <message>
        <source>Divide</source>
        <translation>Dividir</translation>
    </message>
    <message>
        <source>Zero</source>
        <translation>Cero</translation>
    </message>
    <message>
        <source>Decimal point</source>
        <translation>Separador decimal</translation>
    </message>
    <message>
        <source>Equals</source>
        <translation>Igual</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Por ciento</translation>
    </message>
    <message>
        <source>Paste Answer to Clipboard</source>
        <translation>Copiar la respuesta al portapapeles</translation>
    </message>
    <message>
        <source>Paste answer to clipboard</source>
        <translation>Copiar la respuesta al portapapeles</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Calculadora</translation>
    </message>
    <message>
        <source>Calculator readout</source>
        <translation>Pantalla de la calculadora</translation>
    </message>
</context>
<context>
    <name>ohmira::ExerciseWindow</name>
    <message>
        <source>The last problem of assignment %1. Hand it in from the main menu: File, Hand In.</source>
        <translation>El último problema de la tarea %1. Entrégala desde el menú principal: Archivo, Entregar.</translation>
    </message>
    <message>
        <source>Problem %1 of assignment %2: Another Problem goes on to the next one.</source>
        <translation>Problema %1 de la tarea %2: «Otro problema» pasa al siguiente.</translation>
    </message>
    <message>
        <source>Problem %1 of %2</source>
        <translation>Problema %1 de %2</translation>
    </message>
    <message>
        <source>No more hints.</source>
        <translation>No hay más pistas.</translation>
    </message>
    <message>
        <source>Back to the first wrong box.</source>
        <translation>De vuelta a la primera casilla incorrecta.</translation>
    </message>
    <message>
        <source>Back to the last wrong box.</source>
        <translation>De vuelta a la última casilla incorrecta.</translation>
    </message>
    <message>
        <source>No code: share these values as a circuit file</source>
        <translation>Sin código: comparte estos valores en un archivo de circuito</translation>
    </message>
    <message>
        <source>&amp;Worked Solution</source>
        <translation>&amp;Solución paso a paso</translation>
    </message>
    <message>
        <source>H&amp;int</source>
        <translation>&amp;Pista</translation>
    </message>
    <message>
        <source>Every box has an answer. Click in a box to get a hint for it.</source>
        <translation>Todas las casillas tienen respuesta. Haz clic en una casilla para obtener una pista.</translation>
    </message>
    <message>
        <source>&amp;Problem</source>
        <translation>Pro&amp;blema</translation>
    </message>
    <message>
        <source>&amp;Copy Code</source>
        <translation>&amp;Copiar código</translation>
    </message>
    <message>
        <source>&amp;Open by Code...</source>
        <translation>&amp;Abrir por código...</translation>
    </message>
    <message>
        <source>Calculator (Alt+C)</source>
        <translation>Calculadora (Alt+C)</translation>
    </message>
    <message>
        <source>Code %1</source>
        <translation>Código %1</translation>
    </message>
    <message>
        <source>History problem: point here to read it</source>
        <translation>Problema con el historial: señala aquí para leerlo</translation>
    </message>
    <message>
        <source>Unavailable until you check your answers</source>
        <translation>No disponible hasta que compruebes tus respuestas</translation>
    </message>
    <message>
        <source>Say Score Again</source>
        <translation>Repetir la puntuación</translation>
    </message>
    <message>
        <source>Next Wrong Box</source>
        <translation>Siguiente casilla incorrecta</translation>
    </message>
    <message>
        <source>Previous Wrong Box</source>
        <translation>Casilla incorrecta anterior</translation>
    </message>
    <message>
        <source>Worked Solution, unavailable until you check your answers</source>
        <translation>Solución paso a paso, no disponible hasta que compruebes tus respuestas</translation>
    </message>
    <message>
        <source>Worked Solution (F2)</source>
        <translation>Solución paso a paso (F2)</translation>
    </message>
    <message>
        <source>No score yet: check your answers first.</source>
        <translation>Aún no hay puntuación: comprueba primero tus respuestas.</translation>
    </message>
    <message>
        <source>No boxes marked yet: check your answers first.</source>
        <translation>Aún no hay casillas corregidas: comprueba primero tus respuestas.</translation>
    </message>
    <message>
        <source>No wrong boxes.</source>
        <translation>No hay casillas incorrectas.</translation>
    </message>
    <message>
        <source>New problem: %1</source>
        <translation>Nuevo problema: %1</translation>
    </message>
</context>
<context>
    <name>ohmira::Forms</name>
    <message>
        <source>Nothing can be handed in: this copy of Ohmira keeps no progress history.</source>
        <translation>No se puede entregar nada: este Ohmira no guarda historial de progreso.</translation>
    </message>
</context>
<context>
    <name>ohmira::HandInWindow</name>
    <message>
        <source>Hand In</source>
        <translation>Entregar</translation>
    </message>
    <message>
        <source>&amp;Assignment to hand in:</source>
        <translation>&amp;Tarea para entregar:</translation>
    </message>
    <message>
        <source>Your checks of the assignment&apos;s problems go in one file for your teacher, with the name you gave in Progress.</source>
        <translation>Tus comprobaciones de los problemas de la tarea van en un archivo para tu profesor, con el nombre que diste en Progreso.</translation>
    </message>
    <message>
        <source>&amp;Hand In...</source>
        <translation>&amp;Entregar...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>Writing %1...</source>
        <translation>Escribiendo %1...</translation>
    </message>
</context>
<context>
    <name>ohmira::HelpWindow</name>
    <message>
        <source>&amp;Series Circuit</source>
        <translation>Circuito en &amp;serie</translation>
    </message>
    <message>
        <source>&amp;Parralell</source>
        <translation>Circuito en &amp;paralelo</translation>
    </message>
    <message>
        <source>S&amp;eries-Parallel</source>
        <translation>Circuito mi&amp;xto</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Página de ayuda</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Closes the help; so does Escape</source>
        <translation>Cierra la ayuda, igual que Escape</translation>
    </message>
</context>
<context>
    <name>ohmira::MainMenuWindow</name>
    <message>
        <source>New &amp;Assignment...</source>
        <translation>Nueva &amp;tarea...</translation>
    </message>
    <message>
        <source>&amp;Open Assignment...</source>
        <translation>A&amp;brir tarea...</translation>
    </message>
    <message>
        <source>&amp;Hand In...</source>
        <translation>&amp;Entregar...</translation>
    </message>
    <message>
        <source>Lan&amp;guage</source>
        <translation>&amp;Idioma</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>   This is Ohmira, a program to help you master the ins and outs of direct <byte value="xd"/>
current circuit analysis.  Just click on the buttons below, and you will be given <byte value="xd"/>
problems in dc circuit analysis to solve.  When you&apos;ve finished the problems, click <byte value="xd"/>
on &quot;Check Answers&quot; and your answers will be checked.<byte value="xd"/>
   A simple calculator is available in the program, but  for best results you should <byte value="xd"/>
use a formula capable scientifice calculator like the Texas Instruments TI-68.  <byte value="xd"/>
Enter your aswers in the boxes provided, in volts, amps, and watts only.  Use <byte value="xd"/>
scientific or engineering notation if you wish.<byte value="xd"/>
</source>
        <translation>   Esto es Ohmira, un programa para practicar el cálculo de circuitos de corriente<byte value="xd"/>
continua. Haz clic en uno de los botones de abajo y recibirás problemas de<byte value="xd"/>
circuitos. Cuando termines los problemas, haz clic en «Comprobar respuestas»<byte value="xd"/>
y se comprobarán tus respuestas.<byte value="xd"/>
   El programa tiene una calculadora sencilla, pero lo mejor es usar una<byte value="xd"/>
calculadora científica que sepa calcular fórmulas.<byte value="xd"/>
Escribe tus respuestas en las casillas, solo en voltios, amperios y vatios.<byte value="xd"/>
Puedes usar la notación científica o de ingeniería.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Ohmira
Practice in direct-current circuit analysis</source>
        <translation>Ohmira
Práctica de cálculo de circuitos de corriente continua</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Series Circuit</source>
        <translation>Circuito en &amp;serie</translation>
    </message>
    <message>
        <source>&amp;Parallel Circuit</source>
        <translation>Circuito en &amp;paralelo</translation>
    </message>
    <message>
        <source>&amp;Combined Circuit</source>
        <translation>Circuito &amp;mixto</translation>
    </message>
    <message>
        <source>P&amp;rogress...</source>
        <translation>P&amp;rogreso...</translation>
    </message>
    <message>
        <source>Open Problem by Co&amp;de...</source>
        <translation>Abrir problema por &amp;código...</translation>
    </message>
    <message>
        <source>Practise &amp;Next</source>
        <translation>Practicar a co&amp;ntinuación</translation>
    </message>
    <message>
        <source>Print &amp;Worksheets...</source>
        <translation>Imprimir &amp;fichas...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Sa&amp;lir</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Acerca &amp;de</translation>
    </message>
    <message>
        <source>&amp;Level</source>
        <translation>Ni&amp;vel</translation>
    </message>
    <message>
        <source>&amp;Classic</source>
        <translation>&amp;Clásico</translation>
    </message>
    <message>
        <source>&amp;Starter</source>
        <translation>&amp;Inicial</translation>
    </message>
    <message>
        <source>S&amp;tandard</source>
        <translation>&amp;Estándar</translation>
    </message>
    <message>
        <source>&amp;Advanced</source>
        <translation>&amp;Avanzado</translation>
    </message>
    <message>
        <source>Series Circuit</source>
        <translation>Circuito en serie</translation>
    </message>
    <message>
        <source>Parallel Circuit</source>
        <translation>Circuito en paralelo</translation>
    </message>
    <message>
        <source>Series-Parallel Circuit</source>
        <translation>Circuito mixto</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Introduction</source>
        <translation>Introducción</translation>
    </message>
    <message>
        <source>Level: %1.</source>
        <translation>Nivel: %1.</translation>
    </message>
    <message>
        <source>&amp;Own Circuit...</source>
        <translation>Circuito pr&amp;opio...</translation>
    </message>
</context>
<context>
    <name>ohmira::NewAssignmentWindow</name>
    <message>
        <source>New Assignment</source>
        <translation>Nueva tarea</translation>
    </message>
    <message>
        <source>Mixed: the three circuits in turn</source>
        <translation>Mezclado: los tres circuitos por turnos</translation>
    </message>
    <message>
        <source>Series circuit</source>
        <translation>Circuito en serie</translation>
    </message>
    <message>
        <source>Parallel circuit</source>
        <translation>Circuito en paralelo</translation>
    </message>
    <message>
        <source>Series-parallel circuit</source>
        <translation>Circuito mixto</translation>
    </message>
    <message>
        <source>&amp;Exercises:</source>
        <translation>&amp;Ejercicios:</translation>
    </message>
    <message>
        <source>&amp;Level:</source>
        <translation>&amp;Nivel:</translation>
    </message>
    <message>
        <source>&amp;Problems:</source>
        <translation>&amp;Problemas:</translation>
    </message>
    <message>
        <source>Assignment code</source>
        <translation>Código de la tarea</translation>
    </message>
    <message>
        <source>&amp;Make Code</source>
        <translation>&amp;Crear código</translation>
    </message>
    <message>
        <source>&amp;Copy Code</source>
        <translation>C&amp;opiar código</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Give your class the code %1: %2 problems, %3, at the %4 level. Each learner opens it with File, Open Assignment, and hands it in with File, Hand In.</source>
        <translation>Da a tu clase el código %1: %2 problemas, %3, en el nivel %4. Cada alumno lo abre con Archivo, Abrir tarea, y lo entrega con Archivo, Entregar.</translation>
    </message>
</context>
<context>
    <name>ohmira::OpenAssignmentWindow</name>
    <message>
        <source>Open Assignment</source>
        <translation>Abrir tarea</translation>
    </message>
    <message>
        <source>&amp;Type the assignment code your teacher gave you:</source>
        <translation>&amp;Escribe el código de la tarea que te dio tu profesor:</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>ohmira::OwnCircuitEditor</name>
    <message>
        <source>Starter</source>
        <translation>Inicial</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Estándar</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avanzado</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Clásico</translation>
    </message>
    <message>
        <source>Own Circuit</source>
        <translation>Circuito propio</translation>
    </message>
    <message>
        <source>&amp;Circuit:</source>
        <translation>&amp;Circuito:</translation>
    </message>
    <message>
        <source>P&amp;arts:</source>
        <translation>&amp;Partes:</translation>
    </message>
    <message>
        <source>Add in &amp;Series</source>
        <translation>Añadir en &amp;serie</translation>
    </message>
    <message>
        <source>Add in Para&amp;llel</source>
        <translation>Añadir en para&amp;lelo</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Quitar</translation>
    </message>
    <message>
        <source>Se&amp;t Value</source>
        <translation>Poner &amp;valor</translation>
    </message>
    <message>
        <source>Val&amp;ue:</source>
        <translation>Val&amp;or:</translation>
    </message>
    <message>
        <source>Typed &amp;values:</source>
        <translation>Valores &amp;escritos:</translation>
    </message>
    <message>
        <source>Values</source>
        <translation>Valores</translation>
    </message>
    <message>
        <source>&amp;Drawn at level:</source>
        <translation>Sorteados en el &amp;nivel:</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nivel</translation>
    </message>
    <message>
        <source>Rou&amp;nd answers</source>
        <translation>Resultados re&amp;dondos</translation>
    </message>
    <message>
        <source>Ne&amp;w Draw</source>
        <translation>Nuevo sor&amp;teo</translation>
    </message>
    <message>
        <source>&amp;Given in place of the source:</source>
        <translation>Dado en lugar de la &amp;fuente:</translation>
    </message>
    <message>
        <source>Resistance to &amp;find:</source>
        <translation>Resistencia a &amp;buscar:</translation>
    </message>
    <message>
        <source>Bo&amp;xes asked (the others shown):</source>
        <translation>Casillas pre&amp;guntadas (las demás, mostradas):</translation>
    </message>
    <message>
        <source>&amp;Practise</source>
        <translation>Practic&amp;ar</translation>
    </message>
    <message>
        <source>Cop&amp;y Code</source>
        <translation>Cop&amp;iar código</translation>
    </message>
    <message>
        <source>Sav&amp;e...</source>
        <translation>G&amp;uardar...</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>Abri&amp;r...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>New values will be drawn.</source>
        <translation>Se sortearán valores nuevos.</translation>
    </message>
    <message>
        <source>%1: the whole circuit, in series</source>
        <translation>%1: todo el circuito, en serie</translation>
    </message>
    <message>
        <source>%1: in series</source>
        <translation>%1: en serie</translation>
    </message>
    <message>
        <source>%1: the whole circuit, in parallel</source>
        <translation>%1: todo el circuito, en paralelo</translation>
    </message>
    <message>
        <source>%1: in parallel</source>
        <translation>%1: en paralelo</translation>
    </message>
    <message>
        <source>nothing: the source voltage Vs is given</source>
        <translation>nada: se da el voltaje de la fuente Vs</translation>
    </message>
    <message>
        <source>the total current IT</source>
        <translation>la intensidad total IT</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguna</translation>
    </message>
    <message>
        <source>the voltage across R%1, V%1</source>
        <translation>el voltaje en R%1, V%1</translation>
    </message>
    <message>
        <source>the current through R%1, I%1</source>
        <translation>la intensidad en R%1, I%1</translation>
    </message>
    <message>
        <source>The circuit has eight resistors, the most it can hold.</source>
        <translation>El circuito ya tiene ocho resistencias, el máximo posible.</translation>
    </message>
    <message>
        <source>Choose a resistor in the parts list to remove.</source>
        <translation>Elige en la lista de partes la resistencia que quieres quitar.</translation>
    </message>
    <message>
        <source>A circuit needs at least two resistors.</source>
        <translation>Un circuito necesita al menos dos resistencias.</translation>
    </message>
    <message>
        <source>Choose a resistor, or the whole circuit for the source voltage.</source>
        <translation>Elige una resistencia, o todo el circuito para el voltaje de la fuente.</translation>
    </message>
    <message>
        <source>%1 set: %2</source>
        <translation>%1 puesto: %2</translation>
    </message>
    <message>
        <source>These values need more figures than a code holds: save the circuit as a file.</source>
        <translation>Estos valores tienen más cifras de las que caben en un código: guarda el circuito en un archivo.</translation>
    </message>
    <message>
        <source>Code copied: %1</source>
        <translation>Código copiado: %1</translation>
    </message>
    <message>
        <source>Save Circuit</source>
        <translation>Guardar circuito</translation>
    </message>
    <message>
        <source>Ohmira circuits (*.ohmira)</source>
        <translation>Circuitos de Ohmira (*.ohmira)</translation>
    </message>
    <message>
        <source>Saved the circuit to %1.</source>
        <translation>Circuito guardado en %1.</translation>
    </message>
    <message>
        <source>The circuit was not saved: %1</source>
        <translation>No se guardó el circuito: %1</translation>
    </message>
    <message>
        <source>Open Circuit</source>
        <translation>Abrir circuito</translation>
    </message>
    <message>
        <source>Opened: %1</source>
        <translation>Abierto: %1</translation>
    </message>
    <message>
        <source>Each resistor and the source: R1=470, R2=1k, Vs=12. In place of Vs, a current or voltage measured: IT=25m, I2=5m or V3=4. With one of them and Vs, R3=? makes R3 the resistance to find.</source>
        <translation>Cada resistencia y la fuente: R1=470, R2=1k, Vs=12. En lugar de Vs, una intensidad o un voltaje medido: IT=25m, I2=5m o V3=4. Con uno de ellos y Vs, R3=? hace de R3 la resistencia que hay que buscar.</translation>
    </message>
</context>
<context>
    <name>ohmira::ProgressWindow</name>
    <message>
        <source>Status line: nothing new</source>
        <translation>Línea de estado: nada nuevo</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progreso</translation>
    </message>
    <message>
        <source>Learner</source>
        <translation>Alumno</translation>
    </message>
    <message>
        <source>your name, for your teacher</source>
        <translation>tu nombre, para tu profesor</translation>
    </message>
    <message>
        <source>&amp;Learner:</source>
        <translation>A&amp;lumno:</translation>
    </message>
    <message>
        <source>Class Report...</source>
        <translation>Informe de la clase...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Working</source>
        <translation>Trabajando</translation>
    </message>
    <message>
        <source>Each exercise</source>
        <translation>Cada ejercicio</translation>
    </message>
    <message>
        <source>Each exercise, from the first check of each problem</source>
        <translation>Cada ejercicio, según la primera comprobación de cada problema</translation>
    </message>
    <message>
        <source>Weak spots</source>
        <translation>Puntos débiles</translation>
    </message>
    <message>
        <source>First-try scores over time</source>
        <translation>Puntuaciones al primer intento a lo largo del tiempo</translation>
    </message>
    <message>
        <source>Skills</source>
        <translation>Habilidades</translation>
    </message>
    <message>
        <source>&amp;Practise</source>
        <translation>&amp;Practicar</translation>
    </message>
    <message>
        <source>%1: %2, mastery</source>
        <translation>%1: %2, dominio</translation>
    </message>
    <message>
        <source>Due for review</source>
        <translation>Toca repasar</translation>
    </message>
    <message>
        <source>Review from %1</source>
        <translation>Repasar desde el %1</translation>
    </message>
    <message>
        <source>Practise next: %1</source>
        <translation>Practicar a continuación: %1</translation>
    </message>
    <message>
        <source>Export CSV...</source>
        <translation>Exportar CSV...</translation>
    </message>
    <message>
        <source>Save Report as PDF...</source>
        <translation>Guardar el informe como PDF...</translation>
    </message>
    <message>
        <source>Clear History...</source>
        <translation>Borrar el historial...</translation>
    </message>
    <message>
        <source>Reading the history...</source>
        <translation>Leyendo el historial...</translation>
    </message>
    <message>
        <source>Your checks are not being kept.</source>
        <translation>Tus comprobaciones no se están guardando.</translation>
    </message>
    <message>
        <source>Your checks are not being kept: %1</source>
        <translation>Tus comprobaciones no se están guardando: %1</translation>
    </message>
    <message>
        <source>New checks cannot be kept just now: %1</source>
        <translation>Las nuevas comprobaciones no se pueden guardar ahora: %1</translation>
    </message>
    <message>
        <source>%1: %2 problems, mean first try %3, best %4</source>
        <translation>%1: %2 problemas, media al primer intento %3, mejor %4</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Exportar CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>Exporting the history to %1...</source>
        <translation>Exportando el historial a %1...</translation>
    </message>
    <message>
        <source>it could not be written</source>
        <translation>no se ha podido escribir</translation>
    </message>
    <message>
        <source>The history could not be exported to %1: %2</source>
        <translation>No se ha podido exportar el historial a %1: %2</translation>
    </message>
    <message>
        <source>%1 exported to %2</source>
        <translation>%1 exportadas a %2</translation>
    </message>
    <message>
        <source>Save Report as PDF</source>
        <translation>Guardar el informe como PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Archivos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Saving the report as %1...</source>
        <translation>Guardando el informe como %1...</translation>
    </message>
    <message>
        <source>The report could not be saved: %1</source>
        <translation>No se ha podido guardar el informe: %1</translation>
    </message>
    <message>
        <source>Report saved as %1</source>
        <translation>Informe guardado como %1</translation>
    </message>
    <message>
        <source>Clear the history of %1? The file is moved aside, not deleted, and an empty history starts.</source>
        <translation>¿Borrar el historial de %1? El archivo se aparta, no se elimina, y empieza un historial vacío.</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Borrar el historial</translation>
    </message>
    <message>
        <source>The history could not be cleared.</source>
        <translation>No se ha podido borrar el historial.</translation>
    </message>
    <message>
        <source>The history could not be cleared: %1</source>
        <translation>No se ha podido borrar el historial: %1</translation>
    </message>
    <message>
        <source>The old history is kept as %1</source>
        <translation>El historial anterior se guarda como %1</translation>
    </message>
</context>
<context>
    <name>ohmira::TextSizeItems</name>
    <message>
        <source>Lar&amp;ger Text</source>
        <translation>Texto más &amp;grande</translation>
    </message>
    <message>
        <source>S&amp;maller Text</source>
        <translation>Texto más pe&amp;queño</translation>
    </message>
    <message>
        <source>Normal Text S&amp;ize</source>
        <translation>Tamaño de te&amp;xto normal</translation>
    </message>
    <message>
        <source>Text size %1 percent</source>
        <translation>Tamaño del texto %1 por ciento</translation>
    </message>
</context>
<context>
    <name>ohmira::ThanksWindow</name>
    <message>
        <source>Thanks!</source>
        <translation>¡Gracias!</translation>
    </message>
    <message>
        <source>Good-Bye</source>
        <translation>Adiós</translation>
    </message>
    <message>
        <source>Thank You For Using Ohmira!</source>
        <translation>¡Gracias por usar Ohmira!</translation>
    </message>
</context>
<context>
    <name>Calculator</name>
    <message>
        <source>Calculator</source>
        <translation>Calculadora</translation>
    </message>
    <message>
        <source>Can&apos;t divide by zero</source>
        <translation>No se puede dividir entre cero</translation>
    </message>
    <message>
        <source>Number too large</source>
        <translation>Número demasiado grande</translation>
    </message>
</context>
<context>
    <name>Codes</name>
    <message>
        <source>Type an assignment code: ten letters and digits, such as {code}.</source>
        <translation>Escribe un código de tarea: diez letras y cifras, por ejemplo {code}.</translation>
    </message>
    <message>
        <source>This is a problem code, not an assignment code: open it with File, Open Problem by Code.</source>
        <translation>Es un código de problema, no de tarea: ábrelo con Archivo, Abrir problema por código.</translation>
    </message>
    <message>
        <source>An assignment code has 10 letters and digits, but this has {count}. Check that none is missing or extra.</source>
        <translation>Un código de tarea tiene 10 letras y cifras, pero este tiene {count}. Comprueba que no falte ni sobre ninguna.</translation>
    </message>
    <message>
        <source>far more</source>
        <translation>muchas más</translation>
    </message>
    <message>
        <source>This code is not for this version of Ohmira: it may come from a newer one.</source>
        <translation>Este código no es para esta versión de Ohmira: puede venir de una más nueva.</translation>
    </message>
    <message>
        <source>An assignment code begins with the letter A. Check the first letter.</source>
        <translation>Un código de tarea empieza por la letra A. Revisa la primera letra.</translation>
    </message>
    <message>
        <source>A problem code never has the letter U in it. Check that letter.</source>
        <translation>Un código de problema nunca lleva la letra U. Revisa esa letra.</translation>
    </message>
    <message>
        <source>&quot;{character}&quot; is never in a problem code: a code has only digits and letters.</source>
        <translation>«{character}» nunca está en un código de problema: un código solo tiene cifras y letras.</translation>
    </message>
    <message>
        <source>An assignment code never has the letter U in it. Check that letter.</source>
        <translation>Un código de tarea nunca lleva la letra U. Revisa esa letra.</translation>
    </message>
    <message>
        <source>&quot;{character}&quot; is never in an assignment code: a code has only digits and letters.</source>
        <translation>«{character}» nunca está en un código de tarea: un código solo tiene cifras y letras.</translation>
    </message>
    <message>
        <source>A circuit code never has the letter U in it. Check that letter.</source>
        <translation>Un código de circuito nunca lleva la letra U. Revisa esa letra.</translation>
    </message>
    <message>
        <source>&quot;{character}&quot; is never in a circuit code: a code has only digits and letters.</source>
        <translation>«{character}» nunca está en un código de circuito: un código solo tiene cifras y letras.</translation>
    </message>
    <message>
        <source>This code has a mistake: a letter or digit is wrong, or two are swapped. Check it against the code you were given.</source>
        <translation>Este código tiene un error: una letra o cifra está mal, o hay dos cambiadas de sitio. Compáralo con el código que te dieron.</translation>
    </message>
    <message>
        <source>Type a problem code: nine letters and digits, such as {code}.</source>
        <translation>Escribe un código de problema: nueve letras y cifras, por ejemplo {code}.</translation>
    </message>
    <message>
        <source>This is an assignment code, not a problem code: open it with File, Open Assignment.</source>
        <translation>Es un código de tarea, no de problema: ábrelo con Archivo, Abrir tarea.</translation>
    </message>
    <message>
        <source>A problem code has 9 letters and digits, but this has {count}. Check that none is missing or extra.</source>
        <translation>Un código de problema tiene 9 letras y cifras, pero este tiene {count}. Comprueba que no falte ni sobre ninguna.</translation>
    </message>
</context>
<context>
    <name>Exercise</name>
    <message>
        <source>Own Circuit</source>
        <translation>Circuito propio</translation>
    </message>
    <message>
        <source>The circuit: press Ctrl+Shift+P to hear the problem</source>
        <translation>El circuito: pulsa Ctrl+Mayús+P para oír el problema</translation>
    </message>
    <message>
        <source>A source of {V1} drives R1 {R1} in series with the rest: R2 {R2} in parallel with the branch of R3 {R3} and R4 {R4} in series.</source>
        <translation>Una fuente de {V1} alimenta R1 {R1} en serie con el resto: R2 {R2} en paralelo con la rama de R3 {R3} y R4 {R4} en serie.</translation>
    </message>
    <message>
        <source>R1, given resistance</source>
        <translation>R1, resistencia dada</translation>
    </message>
    <message>
        <source>R2, given resistance</source>
        <translation>R2, resistencia dada</translation>
    </message>
    <message>
        <source>R3, given resistance</source>
        <translation>R3, resistencia dada</translation>
    </message>
    <message>
        <source>R4, given resistance</source>
        <translation>R4, resistencia dada</translation>
    </message>
    <message>
        <source>V1, given source voltage</source>
        <translation>V1, voltaje de la fuente dado</translation>
    </message>
    <message>
        <source>RT Ohms</source>
        <translation>RT en Ω</translation>
    </message>
    <message>
        <source>VR1 Volts</source>
        <translation>VR1 en V</translation>
    </message>
    <message>
        <source>VR2 Volts</source>
        <translation>VR2 en V</translation>
    </message>
    <message>
        <source>VR3 Volts</source>
        <translation>VR3 en V</translation>
    </message>
    <message>
        <source>VR4 Volts</source>
        <translation>VR4 en V</translation>
    </message>
    <message>
        <source>It Amps</source>
        <translation>It en A</translation>
    </message>
    <message>
        <source>IR1 Amps</source>
        <translation>IR1 en A</translation>
    </message>
    <message>
        <source>IR2 Amps</source>
        <translation>IR2 en A</translation>
    </message>
    <message>
        <source>IR3 Amps</source>
        <translation>IR3 en A</translation>
    </message>
    <message>
        <source>IR4 Amps</source>
        <translation>IR4 en A</translation>
    </message>
    <message>
        <source>Pt Watts</source>
        <translation>Pt en W</translation>
    </message>
    <message>
        <source>PR1 Watts</source>
        <translation>PR1 en W</translation>
    </message>
    <message>
        <source>PR2 Watts</source>
        <translation>PR2 en W</translation>
    </message>
    <message>
        <source>PR3 Watts</source>
        <translation>PR3 en W</translation>
    </message>
    <message>
        <source>PR4 Watts</source>
        <translation>PR4 en W</translation>
    </message>
    <message>
        <source>Check Answers</source>
        <translation>Comprobar respuestas</translation>
    </message>
    <message>
        <source>Another Problem</source>
        <translation>Otro problema</translation>
    </message>
    <message>
        <source>Main Menu</source>
        <translation>Menú principal</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Calculadora</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Puntuación</translation>
    </message>
    <message>
        <source>Instructions:  Solve the circuit above, and enter your answers in the boxes.  When you&apos;re done, click on <byte value="xd"/>
&quot;Check Answers&quot;.  Correct answers will be highlighted in green, and incorrect answers in red.<byte value="xd"/>
</source>
        <translation>Instrucciones: resuelve el circuito de arriba y escribe tus respuestas en las casillas. Cuando termines, haz clic en «Comprobar respuestas». Las correctas se marcan en verde y las incorrectas en rojo.</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Instrucciones</translation>
    </message>
    <message>
        <source>Series-Parallel Circuit</source>
        <translation>Circuito mixto</translation>
    </message>
    <message>
        <source>Marks every answer box and shows your score; key Ctrl+Return</source>
        <translation>Corrige cada casilla de respuesta y muestra tu puntuación; tecla Ctrl+Intro</translation>
    </message>
    <message>
        <source>Draws new values and clears every answer box</source>
        <translation>Saca valores nuevos y vacía cada casilla de respuesta</translation>
    </message>
    <message>
        <source>Closes this exercise and opens the main menu</source>
        <translation>Cierra este ejercicio y abre el menú principal</translation>
    </message>
    <message>
        <source>Opens the calculator beside this exercise</source>
        <translation>Abre la calculadora junto a este ejercicio</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>V1 Volts</source>
        <translation>V1 en V</translation>
    </message>
    <message>
        <source>V2 Volts</source>
        <translation>V2 en V</translation>
    </message>
    <message>
        <source>V3 Volts</source>
        <translation>V3 en V</translation>
    </message>
    <message>
        <source>V4 Volts</source>
        <translation>V4 en V</translation>
    </message>
    <message>
        <source>IT Amps</source>
        <translation>IT en A</translation>
    </message>
    <message>
        <source>I1 Amps</source>
        <translation>I1 en A</translation>
    </message>
    <message>
        <source> I2 Amps</source>
        <translation>I2 en A</translation>
    </message>
    <message>
        <source>I3 Amps</source>
        <translation>I3 en A</translation>
    </message>
    <message>
        <source>I4 Amps</source>
        <translation>I4 en A</translation>
    </message>
    <message>
        <source>PT Watts</source>
        <translation>PT en W</translation>
    </message>
    <message>
        <source>P1 Watts</source>
        <translation>P1 en W</translation>
    </message>
    <message>
        <source>P2 Watts</source>
        <translation>P2 en W</translation>
    </message>
    <message>
        <source>P3 Watts</source>
        <translation>P3 en W</translation>
    </message>
    <message>
        <source>P4 Watts</source>
        <translation>P4 en W</translation>
    </message>
    <message>
        <source> Return to    Main Menu</source>
        <translation>Al menú principal</translation>
    </message>
    <message>
        <source>Return to Main Menu</source>
        <translation>Al menú principal</translation>
    </message>
    <message>
        <source>Instructions:  Calculate the answers to the circuit and enter your response in the appropriate box.  When you&apos;re done, click on &quot;Check Answers.&quot;  Right answers will be highlighted in green, wrong ones in red.</source>
        <translation>Instrucciones: calcula las magnitudes del circuito y escribe cada respuesta en la casilla que corresponda. Cuando termines, haz clic en «Comprobar respuestas». Las correctas se marcan en verde y las incorrectas en rojo.</translation>
    </message>
    <message>
        <source>Calculations for a Parallel Circuit</source>
        <translation>Cálculos de un circuito en paralelo</translation>
    </message>
    <message>
        <source>R5, given resistance</source>
        <translation>R5, resistencia dada</translation>
    </message>
    <message>
        <source>Do Another Problem</source>
        <translation>Hacer otro problema</translation>
    </message>
    <message>
        <source>Instructions:  Make the necessary calculations, then enter the result in the appropriate box (For an explanation of variables, see Help.)  When you&apos;re done, click on &quot;Check Answers&quot;.  Correct answers will be highlighted in green; incorrect answers in red.<byte value="xd"/>
</source>
        <translation>Instrucciones: haz los cálculos necesarios y escribe cada resultado en la casilla que corresponda (lo que significa cada símbolo está en la Ayuda). Cuando termines, haz clic en «Comprobar respuestas». Las respuestas correctas se marcan en verde y las incorrectas en rojo.</translation>
    </message>
    <message>
        <source>   I     Amps</source>
        <translation>I en A</translation>
    </message>
    <message>
        <source>V1  Volts</source>
        <translation>V1 en V</translation>
    </message>
    <message>
        <source> I1  Amps</source>
        <translation>I1 en A</translation>
    </message>
    <message>
        <source>  V2   Volts</source>
        <translation>V2 en V</translation>
    </message>
    <message>
        <source>  I2  Amps</source>
        <translation>I2 en A</translation>
    </message>
    <message>
        <source>  V3  Volts</source>
        <translation>V3 en V</translation>
    </message>
    <message>
        <source>  I3  Amps</source>
        <translation>I3 en A</translation>
    </message>
    <message>
        <source>  V4  Volts</source>
        <translation>V4 en V</translation>
    </message>
    <message>
        <source>I4   Amps</source>
        <translation>I4 en A</translation>
    </message>
    <message>
        <source>V5  Volts</source>
        <translation>V5 en V</translation>
    </message>
    <message>
        <source>I5   Amps</source>
        <translation>I5 en A</translation>
    </message>
    <message>
        <source>  TP    Watts</source>
        <translation>TP en W</translation>
    </message>
    <message>
        <source>Calculations for a Series Circuit</source>
        <translation>Cálculos de un circuito en serie</translation>
    </message>
    <message>
        <source>R T ohms</source>
        <translation>R T ohmios</translation>
    </message>
    <message>
        <source>V R 1 volts</source>
        <translation>V R 1 voltios</translation>
    </message>
    <message>
        <source>V R 2 volts</source>
        <translation>V R 2 voltios</translation>
    </message>
    <message>
        <source>V R 3 volts</source>
        <translation>V R 3 voltios</translation>
    </message>
    <message>
        <source>V R 4 volts</source>
        <translation>V R 4 voltios</translation>
    </message>
    <message>
        <source>I T amps</source>
        <translation>I T amperios</translation>
    </message>
    <message>
        <source>I R 1 amps</source>
        <translation>I R 1 amperios</translation>
    </message>
    <message>
        <source>I R 2 amps</source>
        <translation>I R 2 amperios</translation>
    </message>
    <message>
        <source>I R 3 amps</source>
        <translation>I R 3 amperios</translation>
    </message>
    <message>
        <source>I R 4 amps</source>
        <translation>I R 4 amperios</translation>
    </message>
    <message>
        <source>P T watts</source>
        <translation>P T vatios</translation>
    </message>
    <message>
        <source>P R 1 watts</source>
        <translation>P R 1 vatios</translation>
    </message>
    <message>
        <source>P R 2 watts</source>
        <translation>P R 2 vatios</translation>
    </message>
    <message>
        <source>P R 3 watts</source>
        <translation>P R 3 vatios</translation>
    </message>
    <message>
        <source>P R 4 watts</source>
        <translation>P R 4 vatios</translation>
    </message>
    <message>
        <source>{V1}{unit}: R1 {R1}, R2 {R2}, R3 {R3}, R4 {R4}.</source>
        <translation>{V1}{unit}: R1 {R1}, R2 {R2}, R3 {R3}, R4 {R4}.</translation>
    </message>
    <message>
        <source>V 1 volts</source>
        <translation>V 1 voltios</translation>
    </message>
    <message>
        <source>V 2 volts</source>
        <translation>V 2 voltios</translation>
    </message>
    <message>
        <source>V 3 volts</source>
        <translation>V 3 voltios</translation>
    </message>
    <message>
        <source>V 4 volts</source>
        <translation>V 4 voltios</translation>
    </message>
    <message>
        <source>I 1 amps</source>
        <translation>I 1 amperios</translation>
    </message>
    <message>
        <source>I 2 amps</source>
        <translation>I 2 amperios</translation>
    </message>
    <message>
        <source>I 3 amps</source>
        <translation>I 3 amperios</translation>
    </message>
    <message>
        <source>I 4 amps</source>
        <translation>I 4 amperios</translation>
    </message>
    <message>
        <source>P 1 watts</source>
        <translation>P 1 vatios</translation>
    </message>
    <message>
        <source>P 2 watts</source>
        <translation>P 2 vatios</translation>
    </message>
    <message>
        <source>P 3 watts</source>
        <translation>P 3 vatios</translation>
    </message>
    <message>
        <source>P 4 watts</source>
        <translation>P 4 vatios</translation>
    </message>
    <message>
        <source>{V1}{unit}: R1 {R1}, R2 {R2}, R3 {R3}, R4 {R4}, R5 {R5}.</source>
        <translation>{V1}{unit}: R1 {R1}, R2 {R2}, R3 {R3}, R4 {R4}, R5 {R5}.</translation>
    </message>
    <message>
        <source>I amps</source>
        <translation>I amperios</translation>
    </message>
    <message>
        <source>V 5 volts</source>
        <translation>V 5 voltios</translation>
    </message>
    <message>
        <source>I 5 amps</source>
        <translation>I 5 amperios</translation>
    </message>
    <message>
        <source>T P watts</source>
        <translation>T P vatios</translation>
    </message>
</context>
<context>
    <name>Hints</name>
    <message>
        <source>Read as {number}</source>
        <translation>Se lee como {number}</translation>
    </message>
    <message>
        <source>No number: this box will be marked wrong</source>
        <translation>No hay número: esta casilla se marcará como incorrecta</translation>
    </message>
    <message>
        <source>{quoted} is read as {number}: type {plain} or {exponent}</source>
        <translation>{quoted} se lee como {number}: escribe {plain} o {exponent}</translation>
    </message>
    <message>
        <source>{quoted} is read as {number}: type {plain}</source>
        <translation>{quoted} se lee como {number}: escribe {plain}</translation>
    </message>
    <message>
        <source>{quoted} is read as {number}</source>
        <translation>{quoted} se lee como {number}</translation>
    </message>
    <message>
        <source>An invisible character stands in the number: delete the box&apos;s text and type it again</source>
        <translation>Hay un carácter invisible en el número: borra el texto de la casilla y escríbelo otra vez</translation>
    </message>
    <message>
        <source>An invisible character stands before the number: delete the box&apos;s text and type it again</source>
        <translation>Hay un carácter invisible antes del número: borra el texto de la casilla y escríbelo otra vez</translation>
    </message>
    <message>
        <source>A no-break space stands before the number: delete it</source>
        <translation>Hay un espacio de no separación antes del número: bórralo</translation>
    </message>
    <message>
        <source>{readAs}: leave out the thousands separators and use a full stop{meant}</source>
        <translation>{readAs}: quita los separadores de miles y usa un punto{meant}</translation>
    </message>
    <message>
        <source>{readAs}: leave out the thousands separators{meant}</source>
        <translation>{readAs}: quita los separadores de miles{meant}</translation>
    </message>
    <message>
        <source>{readAs}: leave out the thousands separator and use a full stop{meant}</source>
        <translation>{readAs}: quita el separador de miles y usa un punto{meant}</translation>
    </message>
    <message>
        <source>{readAs}: leave out the thousands separator{meant}</source>
        <translation>{readAs}: quita el separador de miles{meant}</translation>
    </message>
    <message>
        <source>{readAs}: leave out the comma{grouped}, or use a full stop for a decimal point{decimal}</source>
        <translation>{readAs}: quita la coma{grouped}, o usa un punto como separador decimal{decimal}</translation>
    </message>
    <message>
        <source>{readAs}; for {meant}, leave out the separator</source>
        <translation>{readAs}; para {meant}, quita el separador</translation>
    </message>
    <message>
        <source>{readAs}: use a full stop{meant}</source>
        <translation>{readAs}: usa un punto{meant}</translation>
    </message>
    <message>
        <source>{quoted} is too large to read: this box will be marked wrong</source>
        <translation>{quoted} es demasiado grande para leerlo: esta casilla se marcará como incorrecta</translation>
    </message>
    <message>
        <source>{quoted} is read as {number}: letters after the number are ignored</source>
        <translation>{quoted} se lee como {number}: las letras después del número no cuentan</translation>
    </message>
    <message>
        <source>{quoted} is read as {number}: the rest is ignored</source>
        <translation>{quoted} se lee como {number}: el resto no cuenta</translation>
    </message>
    <message>
        <source>Colour from the last check: Right</source>
        <translation>Color de la última comprobación: Correcto</translation>
    </message>
    <message>
        <source>Colour from the last check: Wrong</source>
        <translation>Color de la última comprobación: Incorrecto</translation>
    </message>
    <message>
        <source>The voltage across a resistor is the current through it times its resistance.</source>
        <translation>El voltaje en una resistencia es la intensidad que pasa por ella por su resistencia.</translation>
    </message>
    <message>
        <source>Nothing branches off in a series circuit, so the current through each resistor is the circuit&apos;s one current.</source>
        <translation>En un circuito en serie nada se desvía, así que la intensidad en cada resistencia es la única intensidad del circuito.</translation>
    </message>
    <message>
        <source>In a series circuit the resistances simply add up to the total resistance.</source>
        <translation>En un circuito en serie las resistencias simplemente se suman para dar la resistencia total.</translation>
    </message>
    <message>
        <source>In a series circuit the same current flows through every resistor.</source>
        <translation>En un circuito en serie la misma corriente pasa por cada resistencia.</translation>
    </message>
    <message>
        <source>The power the source gives is its voltage times the current it drives.</source>
        <translation>La potencia que da la fuente es su voltaje por la intensidad que hace circular.</translation>
    </message>
    <message>
        <source>In a parallel circuit every branch has the whole source voltage across it.</source>
        <translation>En un circuito en paralelo cada rama tiene todo el voltaje de la fuente.</translation>
    </message>
    <message>
        <source>Each branch current is the branch&apos;s voltage divided by its resistance.</source>
        <translation>La intensidad de cada rama es el voltaje de la rama dividido por su resistencia.</translation>
    </message>
    <message>
        <source>A resistor&apos;s power is the current through it times the voltage across it; in parallel that voltage is the source voltage.</source>
        <translation>La potencia de una resistencia es la intensidad que pasa por ella por el voltaje en ella; en paralelo ese voltaje es el voltaje de la fuente.</translation>
    </message>
    <message>
        <source>In parallel the total resistance is less than the smallest resistance: add 1/R for each resistor, then divide 1 by the sum.</source>
        <translation>En paralelo la resistencia total es menor que la resistencia más pequeña: suma 1/R por cada resistencia y luego divide 1 entre la suma.</translation>
    </message>
    <message>
        <source>The current from the source splits between the branches: the total current is all the branch currents added up.</source>
        <translation>La corriente de la fuente se reparte entre las ramas: la intensidad total es la suma de las intensidades de todas las ramas.</translation>
    </message>
    <message>
        <source>The total power is the total current times the source voltage.</source>
        <translation>La potencia total es la intensidad total por el voltaje de la fuente.</translation>
    </message>
    <message>
        <source>A resistor&apos;s power is the voltage across it times the current through it.</source>
        <translation>La potencia de una resistencia es el voltaje en ella por la intensidad que pasa por ella.</translation>
    </message>
    <message>
        <source>First take R2 in parallel with the branch R3 + R4 (Rp), then add R1, which is in series with them.</source>
        <translation>Primero toma R2 en paralelo con la rama R3 + R4 (Rp) y luego suma R1, que está en serie con ellas.</translation>
    </message>
    <message>
        <source>The source drives the total current through the total resistance: current is voltage divided by resistance.</source>
        <translation>La fuente hace pasar la intensidad total por la resistencia total: la intensidad es el voltaje dividido por la resistencia.</translation>
    </message>
    <message>
        <source>The total power is the source voltage times the total current.</source>
        <translation>La potencia total es el voltaje de la fuente por la intensidad total.</translation>
    </message>
    <message>
        <source>R1 is in series with the source: the whole current from the source flows through it.</source>
        <translation>R1 está en serie con la fuente: toda la corriente de la fuente pasa por ella.</translation>
    </message>
    <message>
        <source>R2 and the branch R3 + R4 are in parallel, so they have the same voltage: the total current times their combined resistance Rp, or what R1 leaves of the source voltage.</source>
        <translation>R2 y la rama R3 + R4 están en paralelo, así que tienen el mismo voltaje: la intensidad total por su resistencia combinada Rp, o lo que R1 deja del voltaje de la fuente.</translation>
    </message>
    <message>
        <source>R2&apos;s current is the voltage across it divided by its resistance.</source>
        <translation>La intensidad en R2 es el voltaje en ella dividido por su resistencia.</translation>
    </message>
    <message>
        <source>The total current splits between R2 and the branch R3 + R4: the branch&apos;s current is the branch voltage divided by the branch&apos;s resistance, R3 + R4.</source>
        <translation>La intensidad total se reparte entre R2 y la rama R3 + R4: la intensidad de la rama es el voltaje de la rama dividido por la resistencia de la rama, R3 + R4.</translation>
    </message>
    <message>
        <source>R3 and R4 are in series in one branch: the same current flows through both.</source>
        <translation>R3 y R4 están en serie en una rama: la misma corriente pasa por las dos.</translation>
    </message>
    <message>
        <source>{formula}: the voltage given for the source</source>
        <translation>{formula}: el voltaje dado para la fuente</translation>
    </message>
    <message>
        <source>{formula}, where {result}</source>
        <translation>{formula}, donde {result}</translation>
    </message>
    <message>
        <source>{formula}, or {other}</source>
        <translation>{formula}, o {other}</translation>
    </message>
</context>
<context>
    <name>ProgressTexts</name>
    <message>
        <source>box %1</source>
        <translation>casilla %1</translation>
    </message>
    <message>
        <source>%1, %2: right at the first try in %3 of %4</source>
        <translation>%1, %2: correcta al primer intento en %3 de %4</translation>
    </message>
    <message>
        <source>Problems done</source>
        <translation>Problemas hechos</translation>
    </message>
    <message>
        <source>Mean first try</source>
        <translation>Media al primer intento</translation>
    </message>
    <message>
        <source>Mean of the last ten first tries</source>
        <translation>Media de los diez últimos primeros intentos</translation>
    </message>
    <message>
        <source>Best first try</source>
        <translation>Mejor primer intento</translation>
    </message>
    <message>
        <source>1 check</source>
        <translation>1 comprobación</translation>
    </message>
    <message>
        <source>%1 checks</source>
        <translation>%1 comprobaciones</translation>
    </message>
    <message>
        <source>Each point is the first try at one problem.</source>
        <translation>Cada punto es el primer intento de un problema.</translation>
    </message>
    <message>
        <source>Each point is the mean of the first tries at %1 problems in a row.</source>
        <translation>Cada punto es la media de los primeros intentos de %1 problemas seguidos.</translation>
    </message>
    <message>
        <source>%1 for the series circuit</source>
        <translation>%1 para el circuito en serie</translation>
    </message>
    <message>
        <source>%1 for the parallel circuit</source>
        <translation>%1 para el circuito en paralelo</translation>
    </message>
    <message>
        <source>%1 for the series-parallel circuit</source>
        <translation>%1 para el circuito mixto</translation>
    </message>
    <message>
        <source>Each point is the mean of the first tries at several problems in a row: %1.</source>
        <translation>Cada punto es la media de los primeros intentos de varios problemas seguidos: %1.</translation>
    </message>
    <message>
        <source>No checks yet. Every &quot;Check Answers&quot; in an exercise is kept here: once you have checked a problem, its score shows in the summary and on a chart.</source>
        <translation>Aún no hay comprobaciones. Cada «Comprobar respuestas» de un ejercicio se guarda aquí: en cuanto compruebes un problema, su puntuación aparece en el resumen y en un gráfico.</translation>
    </message>
    <message>
        <source>No weak spots yet: a quantity is weighed here once you have answered it at the first try of three problems.</source>
        <translation>Aún no hay puntos débiles: una magnitud se valora aquí en cuanto la hayas respondido en el primer intento de tres problemas.</translation>
    </message>
    <message>
        <source>%1 (series): right at the first try in %2 of %3</source>
        <translation>%1 (en serie): correcta al primer intento en %2 de %3</translation>
    </message>
    <message>
        <source>%1 (parallel): right at the first try in %2 of %3</source>
        <translation>%1 (en paralelo): correcta al primer intento en %2 de %3</translation>
    </message>
    <message>
        <source>%1 (series-parallel): right at the first try in %2 of %3</source>
        <translation>%1 (mixto): correcta al primer intento en %2 de %3</translation>
    </message>
    <message>
        <source>%1: %2 of %3 series problem</source>
        <translation>%1: %2 de %3 problema en serie</translation>
    </message>
    <message>
        <source>%1: %2 of %3 series problems</source>
        <translation>%1: %2 de %3 problemas en serie</translation>
    </message>
    <message>
        <source>%1: %2 of %3 parallel problem</source>
        <translation>%1: %2 de %3 problema en paralelo</translation>
    </message>
    <message>
        <source>%1: %2 of %3 parallel problems</source>
        <translation>%1: %2 de %3 problemas en paralelo</translation>
    </message>
    <message>
        <source>%1: %2 of %3 series-parallel problem</source>
        <translation>%1: %2 de %3 problema mixto</translation>
    </message>
    <message>
        <source>%1: %2 of %3 series-parallel problems</source>
        <translation>%1: %2 de %3 problemas mixtos</translation>
    </message>
    <message>
        <source>series</source>
        <translation>En serie</translation>
    </message>
    <message>
        <source>parallel</source>
        <translation>En paralelo</translation>
    </message>
    <message>
        <source>series-parallel</source>
        <translation>Mixto</translation>
    </message>
    <message>
        <source>%1 first try: %2 percent over 1 problem</source>
        <translation>%1 primer intento: %2 por ciento en 1 problema</translation>
    </message>
    <message>
        <source>%1 first tries stayed at %2 percent over %3 problems</source>
        <translation>%1: los primeros intentos se mantuvieron en el %2 por ciento en %3 problemas</translation>
    </message>
    <message>
        <source>%1 first tries rose from %2 to %3 percent over %4 problems</source>
        <translation>%1: los primeros intentos subieron del %2 al %3 por ciento en %4 problemas</translation>
    </message>
    <message>
        <source>%1 first tries fell from %2 to %3 percent over %4 problems</source>
        <translation>%1: los primeros intentos bajaron del %2 al %3 por ciento en %4 problemas</translation>
    </message>
    <message>
        <source>First-try score</source>
        <translation>Puntuación al primer intento</translation>
    </message>
    <message>
        <source>Checked</source>
        <translation>Comprobado</translation>
    </message>
    <message>
        <source>Ohmira: progress report</source>
        <translation>Ohmira: informe de progreso</translation>
    </message>
    <message>
        <source>Learner: %1</source>
        <translation>Alumno: %1</translation>
    </message>
    <message>
        <source>Made %1 (UTC). %2 of %3.</source>
        <translation>Hecho el %1 (UTC). %2 de %3.</translation>
    </message>
    <message>
        <source>1 problem</source>
        <translation>1 problema</translation>
    </message>
    <message>
        <source>%1 problems</source>
        <translation>%1 problemas</translation>
    </message>
    <message>
        <source>Each exercise, from the first check of each problem</source>
        <translation>Cada ejercicio, según la primera comprobación de cada problema</translation>
    </message>
    <message>
        <source>Exercise</source>
        <translation>Ejercicio</translation>
    </message>
    <message>
        <source>Weak spots</source>
        <translation>Puntos débiles</translation>
    </message>
    <message>
        <source>First-try scores over time</source>
        <translation>Puntuaciones al primer intento a lo largo del tiempo</translation>
    </message>
    <message>
        <source>%1 cannot be written as PDF</source>
        <translation>%1 no se puede escribir como PDF</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>%1 no se puede escribir: %2</translation>
    </message>
</context>
<context>
    <name>Score</name>
    <message>
        <source>Your Final Score is {score}</source>
        <translation>Tu puntuación final: {score}</translation>
    </message>
</context>
<context>
    <name>ohmira::ClassReportWindow</name>
    <message>
        <source>Class Report</source>
        <translation>Informe de la clase</translation>
    </message>
    <message>
        <source>The learners&apos; exported CSV &amp;files (their checks, and their answers too if you have them) and hand-ins:</source>
        <translation>Los &amp;archivos CSV exportados por el alumnado (sus comprobaciones, y también sus respuestas si las tienes) y las entregas:</translation>
    </message>
    <message>
        <source>&amp;Add Files...</source>
        <translation>&amp;Añadir archivos...</translation>
    </message>
    <message>
        <source>&amp;Remove All</source>
        <translation>&amp;Quitar todos</translation>
    </message>
    <message>
        <source>&amp;Save Report...</source>
        <translation>&amp;Guardar informe...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Learners&apos; Files</source>
        <translation>Archivos del alumnado</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>Add the learners&apos; files first.</source>
        <translation>Añade primero los archivos del alumnado.</translation>
    </message>
    <message>
        <source>Save Class Report</source>
        <translation>Guardar el informe de la clase</translation>
    </message>
    <message>
        <source>PDF files (*.pdf);;CSV files (*.csv)</source>
        <translation>Archivos PDF (*.pdf);;Archivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>. Nothing was written.</source>
        <translation>. No se ha escrito nada.</translation>
    </message>
    <message>
        <source>Reading %1 files...</source>
        <translation>Leyendo %1 archivos...</translation>
    </message>
    <message>
        <source>Saved the report on %1 learners to %2.</source>
        <translation>Informe de %1 alumnos guardado en %2.</translation>
    </message>
</context>
<context>
    <name>ohmira::OpenCodeWindow</name>
    <message>
        <source>Open Problem by Code</source>
        <translation>Abrir problema por código</translation>
    </message>
    <message>
        <source>&amp;Type the problem code you were given:</source>
        <translation>&amp;Escribe el código del problema que te dieron:</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>ohmira::WorkedSolutionWindow</name>
    <message>
        <source>nothing typed</source>
        <translation>nada escrito</translation>
    </message>
    <message>
        <source>Worked Solution</source>
        <translation>Solución paso a paso</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Worked solution</source>
        <translation>Solución paso a paso</translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>Pasos</translation>
    </message>
    <message>
        <source>Each answer box in working order: the arrow keys go from step to step, Escape closes</source>
        <translation>Cada casilla de respuesta en el orden del cálculo: las flechas pasan de un paso a otro, Esc cierra</translation>
    </message>
    <message>
        <source>Closes the worked solution; so does Escape</source>
        <translation>Cierra la solución paso a paso; también Esc</translation>
    </message>
    <message>
        <source>Start here</source>
        <translation>Empieza aquí</translation>
    </message>
    <message>
        <source>Check your answers first.</source>
        <translation>Comprueba primero tus respuestas.</translation>
    </message>
    <message>
        <source>Problem code: %1 · Level: %2</source>
        <translation>Código del problema: %1 · Nivel: %2</translation>
    </message>
    <message>
        <source>Given:</source>
        <translation>Datos:</translation>
    </message>
    <message>
        <source>%1 — your %2: %3</source>
        <translation>%1 — tu respuesta %2: %3</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Correcto</translation>
    </message>
    <message>
        <source>Your answer: %1 %2</source>
        <translation>Tu respuesta: %1 %2</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Incorrecto</translation>
    </message>
    <message>
        <source>%1: %2, %3 (start here)</source>
        <translation>%1: %2, %3 (empieza aquí)</translation>
    </message>
    <message>
        <source>%1: %2, %3</source>
        <translation>%1: %2, %3</translation>
    </message>
    <message>
        <source>Start here.</source>
        <translation>Empieza aquí.</translation>
    </message>
    <message>
        <source>%1, %2: %3.</source>
        <translation>%1, %2: %3.</translation>
    </message>
    <message>
        <source>Your answer: %1.</source>
        <translation>Tu respuesta: %1.</translation>
    </message>
    <message>
        <source>Circuit: %1 · Code: %2</source>
        <translation>Circuito: %1 · Código: %2</translation>
    </message>
</context>
<context>
    <name>ohmira::WorksheetsWindow</name>
    <message>
        <source>Print Worksheets</source>
        <translation>Imprimir fichas</translation>
    </message>
    <message>
        <source>&amp;Exercise:</source>
        <translation>&amp;Ejercicio:</translation>
    </message>
    <message>
        <source>&amp;Count of learners:</source>
        <translation>&amp;Número de alumnos:</translation>
    </message>
    <message>
        <source>Problems on each shee&amp;t:</source>
        <translation>Problemas por &amp;ficha:</translation>
    </message>
    <message>
        <source>new problems each time</source>
        <translation>problemas nuevos cada vez</translation>
    </message>
    <message>
        <source>Same problems &amp;again from seed:</source>
        <translation>Mismos problemas a partir de la &amp;semilla:</translation>
    </message>
    <message>
        <source>&amp;Level:</source>
        <translation>Ni&amp;vel:</translation>
    </message>
    <message>
        <source>none: no names printed</source>
        <translation>ninguna: no se imprimen nombres</translation>
    </message>
    <message>
        <source>Class list file (one &amp;name a line):</source>
        <translation>Lista de la clase (un &amp;nombre por línea):</translation>
    </message>
    <message>
        <source>Pape&amp;r:</source>
        <translation>Pa&amp;pel:</translation>
    </message>
    <message>
        <source>Worksheet with the &amp;answer key</source>
        <translation>Ficha con las &amp;soluciones</translation>
    </message>
    <message>
        <source>&amp;Save Worksheet...</source>
        <translation>&amp;Guardar ficha...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimir...</translation>
    </message>
    <message>
        <source>Save &amp;Quiz File...</source>
        <translation>Guardar &amp;cuestionario...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>The seed must be a whole number, such as 2026.</source>
        <translation>La semilla debe ser un número entero, por ejemplo 2026.</translation>
    </message>
    <message>
        <source>Ohmira worksheet</source>
        <translation>Ficha de Ohmira</translation>
    </message>
    <message>
        <source>Save Quiz File</source>
        <translation>Guardar cuestionario</translation>
    </message>
    <message>
        <source>Save Worksheet</source>
        <translation>Guardar ficha</translation>
    </message>
    <message>
        <source>Moodle XML files (*.xml)</source>
        <translation>Archivos XML de Moodle (*.xml)</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Archivos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Printing to %1...</source>
        <translation>Imprimiendo en %1...</translation>
    </message>
    <message>
        <source>Writing %1...</source>
        <translation>Escribiendo %1...</translation>
    </message>
    <message>
        <source>. Nothing was written.</source>
        <translation>. No se ha escrito nada.</translation>
    </message>
    <message>
        <source>Printing to %1 failed.</source>
        <translation>La impresión en %1 ha fallado.</translation>
    </message>
    <message>
        <source>Printed %1 problems on %2.</source>
        <translation>%1 problemas impresos en %2.</translation>
    </message>
    <message>
        <source>Saved %1 problems to %2.</source>
        <translation>%1 problemas guardados en %2.</translation>
    </message>
</context>
<context>
    <name>Own circuits</name>
    <message>
        <source>{circuit}. Given: {values}.</source>
        <translation>{circuit}. Datos: {values}.</translation>
    </message>
    <message>
        <source>{problem} Find {resistor}.</source>
        <translation>{problem} Halla {resistor}.</translation>
    </message>
    <message>
        <source>{list} and {part}</source>
        <translation>{list} y {part}</translation>
    </message>
    <message>
        <source>{list}, {part}</source>
        <translation>{list}, {part}</translation>
    </message>
    <message>
        <source>{list}, and {part}</source>
        <translation>{list}, así como {part}</translation>
    </message>
    <message>
        <source>a parallel group of {parts}</source>
        <translation>un grupo en paralelo de {parts}</translation>
    </message>
    <message>
        <source>a branch of {parts} in series</source>
        <translation>una rama de {parts} en serie</translation>
    </message>
    <message>
        <source>{first} in series with {second}</source>
        <translation>{first} en serie con {second}</translation>
    </message>
    <message>
        <source>{circuit}, then {part}</source>
        <translation>{circuit}, luego {part}</translation>
    </message>
    <message>
        <source>the whole circuit</source>
        <translation>todo el circuito</translation>
    </message>
    <message>
        <source>{resistor} added in series with {part}</source>
        <translation>{resistor} añadida en serie con {part}</translation>
    </message>
    <message>
        <source>{resistor} added in parallel with {part}</source>
        <translation>{resistor} añadida en paralelo con {part}</translation>
    </message>
    <message>
        <source>{resistor} removed</source>
        <translation>{resistor} quitada</translation>
    </message>
    <message>
        <source>resistance of {part}</source>
        <translation>resistencia de {part}</translation>
    </message>
    <message>
        <source>voltage across {part}</source>
        <translation>voltaje en {part}</translation>
    </message>
    <message>
        <source>current through {part}</source>
        <translation>intensidad en {part}</translation>
    </message>
    <message>
        <source>power in {part}</source>
        <translation>potencia en {part}</translation>
    </message>
    <message>
        <source>type a circuit, such as R1 + (R2 | R3)</source>
        <translation>escribe un circuito, por ejemplo R1 + (R2 | R3)</translation>
    </message>
    <message>
        <source>&quot;{name}&quot; at character {at} is not part of a circuit: use R1 to R8, + for series, | for parallel and brackets</source>
        <translation>«{name}» en el carácter {at} no forma parte de un circuito: usa R1 a R8, + para en serie, | para en paralelo y paréntesis</translation>
    </message>
    <message>
        <source>&quot;{name}&quot; at character {at} is not a value of a circuit: use Vs, IT, R1 to R8, V1 to V8 or I1 to I8</source>
        <translation>«{name}» en el carácter {at} no es un valor de un circuito: usa Vs, IT, R1 a R8, V1 a V8 o I1 a I8</translation>
    </message>
    <message>
        <source>R at character {at} needs its number: R1 to R8</source>
        <translation>R en el carácter {at} necesita su número: R1 a R8</translation>
    </message>
    <message>
        <source>{name} at character {at} is not one of the resistors R1 to R8</source>
        <translation>{name} en el carácter {at} no es una de las resistencias R1 a R8</translation>
    </message>
    <message>
        <source>a resistor is missing before {name} at character {at}</source>
        <translation>falta una resistencia antes de {name} en el carácter {at}</translation>
    </message>
    <message>
        <source>a resistor is missing after {name} at character {at}</source>
        <translation>falta una resistencia después de {name} en el carácter {at}</translation>
    </message>
    <message>
        <source>+ or | is missing before {name} at character {at}</source>
        <translation>falta + o | antes de {name} en el carácter {at}</translation>
    </message>
    <message>
        <source>() at character {at} holds no resistor</source>
        <translation>() en el carácter {at} no contiene ninguna resistencia</translation>
    </message>
    <message>
        <source>the bracket ( at character {at} is never closed</source>
        <translation>el paréntesis ( en el carácter {at} nunca se cierra</translation>
    </message>
    <message>
        <source>) at character {at} has no ( before it</source>
        <translation>) en el carácter {at} no tiene ningún ( antes</translation>
    </message>
    <message>
        <source>{name} is named twice, at character {first} and at character {at}</source>
        <translation>{name} aparece dos veces, en el carácter {first} y en el carácter {at}</translation>
    </message>
    <message>
        <source>only one resistance can be found: {other} and {name} are both ?</source>
        <translation>solo se puede buscar una resistencia: {other} y {name} son las dos ?</translation>
    </message>
    <message>
        <source>give one measured value, not two: {other} and {name} at character {at}</source>
        <translation>da un solo valor medido, no dos: {other} y {name} en el carácter {at}</translation>
    </message>
    <message>
        <source>{name} is named twice at character {at}</source>
        <translation>{name} aparece por segunda vez en el carácter {at}</translation>
    </message>
    <message>
        <source>more than eight resistors: {name} at character {at} is the ninth</source>
        <translation>más de ocho resistencias: {name} en el carácter {at} es la novena</translation>
    </message>
    <message>
        <source>a circuit needs at least two resistors</source>
        <translation>un circuito necesita al menos dos resistencias</translation>
    </message>
    <message>
        <source>{name} = {typed} at character {at} is not a number: type it as 470, 4.7k or 1M</source>
        <translation>{name} = {typed} en el carácter {at} no es un número: escríbelo como 470, 4.7k o 1M</translation>
    </message>
    <message>
        <source>{name} = {typed} at character {at} is not a number: type it as 12 or 2.5m</source>
        <translation>{name} = {typed} en el carácter {at} no es un número: escríbelo como 12 o 2.5m</translation>
    </message>
    <message>
        <source>{name} = {typed} at character {at}: a value must be more than 0</source>
        <translation>{name} = {typed} en el carácter {at}: un valor tiene que ser mayor que 0</translation>
    </message>
    <message>
        <source>{name} = {typed} at character {at} is more than 100 MΩ</source>
        <translation>{name} = {typed} en el carácter {at} es más de 100 MΩ</translation>
    </message>
    <message>
        <source>{name} = {typed} at character {at} is more than 1000 A</source>
        <translation>{name} = {typed} en el carácter {at} es más de 1000 A</translation>
    </message>
    <message>
        <source>{name} = {typed} at character {at} is more than 1000 V</source>
        <translation>{name} = {typed} en el carácter {at} es más de 1000 V</translation>
    </message>
    <message>
        <source>{name} at character {at} is not in the circuit</source>
        <translation>{name} en el carácter {at} no está en el circuito</translation>
    </message>
    <message>
        <source>{name} at character {at} needs a value, such as {example}</source>
        <translation>{name} en el carácter {at} necesita un valor, por ejemplo {example}</translation>
    </message>
    <message>
        <source>{name} needs a value, or {name}=? to have it found</source>
        <translation>{name} necesita un valor, o {name}=? para que se busque</translation>
    </message>
    <message>
        <source>give the source voltage Vs, or in its place the total current IT or one resistor&apos;s voltage or current</source>
        <translation>da el voltaje de la fuente Vs, o en su lugar la intensidad total IT o el voltaje o la intensidad de una resistencia</translation>
    </message>
    <message>
        <source>type a circuit first</source>
        <translation>escribe primero un circuito</translation>
    </message>
    <message>
        <source>{name} is to be found, but the circuit has no {name}</source>
        <translation>{name} se ha de buscar, pero el circuito no tiene {name}</translation>
    </message>
    <message>
        <source>{name} is given, but the circuit has no {other}</source>
        <translation>{name} está dado, pero el circuito no tiene {other}</translation>
    </message>
    <message>
        <source>{name} has a value, but the circuit has no {name}</source>
        <translation>{name} tiene un valor, pero el circuito no tiene {name}</translation>
    </message>
    <message>
        <source>give the source voltage Vs or {name}, not both: one of them sets all the others</source>
        <translation>da el voltaje de la fuente Vs o {name}, no los dos: uno de ellos fija todos los demás</translation>
    </message>
    <message>
        <source>to find {name}, give the source voltage Vs and one measured value: IT, or one resistor&apos;s voltage or current</source>
        <translation>para hallar {name}, da el voltaje de la fuente Vs y un valor medido: IT, o el voltaje o la intensidad de una resistencia</translation>
    </message>
    <message>
        <source>{name} does not change with {other}, so it cannot tell {other}</source>
        <translation>{name} no cambia con {other}, así que no puede dar {other}</translation>
    </message>
    <message>
        <source>from {name} the rest does not follow one formula at a time: give another value</source>
        <translation>a partir de {name} el resto no se deduce fórmula a fórmula: da otro valor</translation>
    </message>
    <message>
        <source>from {name} and Vs the rest does not follow one formula at a time: give another value</source>
        <translation>a partir de {name} y Vs el resto no se deduce fórmula a fórmula: da otro valor</translation>
    </message>
    <message>
        <source>these values give {name} = {value}, and no circuit has that: check the given values</source>
        <translation>estos valores dan {name} = {value}, y ningún circuito tiene eso: revisa los valores dados</translation>
    </message>
    <message>
        <source>these values need a source of {value}, more than 1000 V</source>
        <translation>estos valores necesitan una fuente de {value}, más de 1000 V</translation>
    </message>
    <message>
        <source>these values give {name} = {value}, more than 100 MΩ</source>
        <translation>estos valores dan {name} = {value}, más de 100 MΩ</translation>
    </message>
    <message>
        <source>no values of this level give round answers in this circuit: turn round answers off or choose another level</source>
        <translation>ningún valor de este nivel da resultados redondos en este circuito: desactiva los resultados redondos o elige otro nivel</translation>
    </message>
    <message>
        <source>ask at least one box</source>
        <translation>pregunta al menos una casilla</translation>
    </message>
    <message>
        <source>This is far too long for a circuit code.</source>
        <translation>Esto es demasiado largo para un código de circuito.</translation>
    </message>
    <message>
        <source>Type a circuit code: letters and digits beginning with C.</source>
        <translation>Escribe un código de circuito: letras y cifras que empiezan por C.</translation>
    </message>
    <message>
        <source>This is a problem code, not a circuit code: open it with File, Open Problem by Code.</source>
        <translation>Es un código de problema, no un código de circuito: ábrelo con Archivo, Abrir problema por código.</translation>
    </message>
    <message>
        <source>This is an assignment code, not a circuit code: open it with File, Open Assignment.</source>
        <translation>Es un código de tarea, no un código de circuito: ábrelo con Archivo, Abrir tarea.</translation>
    </message>
    <message>
        <source>A circuit code begins with the letter C. Check the first letter.</source>
        <translation>Un código de circuito empieza por la letra C. Revisa la primera letra.</translation>
    </message>
    <message>
        <source>This code is not for this version of Ohmira: it may come from a newer one.</source>
        <translation>Este código no es para esta versión de Ohmira: puede venir de una más nueva.</translation>
    </message>
    <message>
        <source>This file is too large for a circuit file (more than 16 KB).</source>
        <translation>Este archivo es demasiado grande para un archivo de circuito (más de 16 KB).</translation>
    </message>
    <message>
        <source>This is not a circuit file: it holds characters that are not text.</source>
        <translation>No es un archivo de circuito: contiene caracteres que no son texto.</translation>
    </message>
    <message>
        <source>Line {line}: {fault}</source>
        <translation>Línea {line}: {fault}</translation>
    </message>
    <message>
        <source>This is not a circuit file: it does not begin with &quot;{header}&quot;.</source>
        <translation>No es un archivo de circuito: no empieza por «{header}».</translation>
    </message>
    <message>
        <source>a line holds a key, a colon and its value, such as circuit: R1 + R2</source>
        <translation>una línea contiene una clave, dos puntos y su valor, por ejemplo circuit: R1 + R2</translation>
    </message>
    <message>
        <source>&quot;{key}&quot; is given twice</source>
        <translation>«{key}» aparece dos veces</translation>
    </message>
    <message>
        <source>the level is Classic, Starter, Standard or Advanced</source>
        <translation>el nivel es Classic, Starter, Standard o Advanced</translation>
    </message>
    <message>
        <source>the seed is a whole number from 0 to 4294967295</source>
        <translation>la semilla (seed) es un número entero de 0 a 4294967295</translation>
    </message>
    <message>
        <source>round is yes or no</source>
        <translation>round es yes o no</translation>
    </message>
    <message>
        <source>given is Vs, IT, or a resistor&apos;s voltage or current, such as V3</source>
        <translation>given es Vs, IT, o el voltaje o la intensidad de una resistencia, por ejemplo V3</translation>
    </message>
    <message>
        <source>unknown is one resistor, such as R2</source>
        <translation>unknown es una resistencia, por ejemplo R2</translation>
    </message>
    <message>
        <source>&quot;{key}&quot; is not a key of a circuit file: use circuit, values, level, seed, round, given, unknown or shown</source>
        <translation>«{key}» no es una clave de un archivo de circuito: usa circuit, values, level, seed, round, given, unknown o shown</translation>
    </message>
    <message>
        <source>This is not a circuit file: it is empty.</source>
        <translation>No es un archivo de circuito: está vacío.</translation>
    </message>
    <message>
        <source>This circuit file has no circuit line.</source>
        <translation>Este archivo de circuito no tiene línea circuit.</translation>
    </message>
    <message>
        <source>This circuit file gives values and a level: give one or the other (put what is given and unknown in the values, such as IT=2m, R3=?).</source>
        <translation>Este archivo de circuito da valores y un nivel: da uno u otro (pon lo dado y lo buscado en los valores, por ejemplo IT=2m, R3=?).</translation>
    </message>
    <message>
        <source>This circuit file has neither values nor a level.</source>
        <translation>Este archivo de circuito no tiene ni valores ni nivel.</translation>
    </message>
    <message>
        <source>{symbol} is not a box of this circuit</source>
        <translation>{symbol} no es una casilla de este circuito</translation>
    </message>
    <message>
        <source>{file} is a symbolic link: open the file it points to.</source>
        <translation>{file} es un enlace simbólico: abre el archivo al que apunta.</translation>
    </message>
    <message>
        <source>{file} does not exist.</source>
        <translation>{file} no existe.</translation>
    </message>
    <message>
        <source>{file} cannot be read.</source>
        <translation>{file} no se puede leer.</translation>
    </message>
    <message>
        <source>{file} is not a file of its own (a folder, a FIFO or a device).</source>
        <translation>{file} no es un archivo propiamente dicho (una carpeta, un FIFO o un dispositivo).</translation>
    </message>
    <message>
        <source>{file} is too large for a circuit file (more than 16 KB).</source>
        <translation>{file} es demasiado grande para un archivo de circuito (más de 16 KB).</translation>
    </message>
    <message>
        <source>{file}: {fault}</source>
        <translation>{file}: {fault}</translation>
    </message>
    <message>
        <source>{symbol} Volts</source>
        <translation>{symbol} Voltios</translation>
    </message>
    <message>
        <source>{symbol} Amps</source>
        <translation>{symbol} Amperios</translation>
    </message>
    <message>
        <source>{symbol} Watts</source>
        <translation>{symbol} Vatios</translation>
    </message>
    <message>
        <source>{symbol} Ohms</source>
        <translation>{symbol} Ohmios</translation>
    </message>
    <message>
        <source>{symbol} volts, {name}</source>
        <translation>{symbol} voltios, {name}</translation>
    </message>
    <message>
        <source>{symbol} amps, {name}</source>
        <translation>{symbol} amperios, {name}</translation>
    </message>
    <message>
        <source>{symbol} watts, {name}</source>
        <translation>{symbol} vatios, {name}</translation>
    </message>
    <message>
        <source>{symbol} ohms, {name}</source>
        <translation>{symbol} ohmios, {name}</translation>
    </message>
    <message>
        <source>{symbol}, given {name}</source>
        <translation>{symbol}, dato: {name}</translation>
    </message>
    <message>
        <source>{box}, shown</source>
        <translation>{box}, mostrada</translation>
    </message>
    <message>
        <source>Work from the inside out: find each group&apos;s resistance, the innermost first. In series resistances add up; in parallel add 1/R for each part, then divide 1 by the sum.</source>
        <translation>Trabaja de dentro hacia fuera: halla la resistencia de cada grupo, el más interior primero. En serie las resistencias se suman; en paralelo suma 1/R de cada parte y luego divide 1 entre la suma.</translation>
    </message>
    <message>
        <source>A resistance to find is its voltage divided by the current through it.</source>
        <translation>Una resistencia que buscar es su voltaje dividido entre la intensidad que la atraviesa.</translation>
    </message>
    <message>
        <source>The current from the source is the source voltage divided by the total resistance.</source>
        <translation>La intensidad de la fuente es el voltaje de la fuente dividido entre la resistencia total.</translation>
    </message>
    <message>
        <source>The current through a part is the voltage across it divided by its resistance; in series every part carries the same current.</source>
        <translation>La intensidad en una parte es el voltaje en ella dividido entre su resistencia; en serie cada parte lleva la misma intensidad.</translation>
    </message>
    <message>
        <source>The source voltage is the total current times the total resistance.</source>
        <translation>El voltaje de la fuente es la intensidad total por la resistencia total.</translation>
    </message>
    <message>
        <source>The voltage across a part is the current through it times its resistance; in parallel every branch has the same voltage.</source>
        <translation>El voltaje en una parte es la intensidad que la atraviesa por su resistencia; en paralelo cada rama tiene el mismo voltaje.</translation>
    </message>
    <message>
        <source>A power is the voltage across a part times the current through it.</source>
        <translation>Una potencia es el voltaje en una parte por la intensidad que la atraviesa.</translation>
    </message>
</context>
<context>
    <name>ClassReport</name>
    <message>
        <source>series</source>
        <translation>en serie</translation>
    </message>
    <message>
        <source>parallel</source>
        <translation>en paralelo</translation>
    </message>
    <message>
        <source>series-parallel</source>
        <translation>mixto</translation>
    </message>
    <message>
        <source>own circuit</source>
        <translation>circuito propio</translation>
    </message>
    <message>
        <source>(no name)</source>
        <translation>(sin nombre)</translation>
    </message>
    <message>
        <source>there is no such file</source>
        <translation>ese archivo no existe</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>no es un archivo</translation>
    </message>
    <message>
        <source>it is far too large to be a learner&apos;s file</source>
        <translation>es demasiado grande para ser el archivo de un alumno</translation>
    </message>
    <message>
        <source>it holds binary data, not text</source>
        <translation>contiene datos binarios, no texto</translation>
    </message>
    <message>
        <source>it is not text in UTF-8</source>
        <translation>no es texto en UTF-8</translation>
    </message>
    <message>
        <source>something follows a closing quote</source>
        <translation>algo sigue a unas comillas de cierre</translation>
    </message>
    <message>
        <source>a quote is opened and never closed</source>
        <translation>unas comillas se abren y nunca se cierran</translation>
    </message>
    <message>
        <source>%1, line %2: %3</source>
        <translation>%1, línea %2: %3</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>está vacío</translation>
    </message>
    <message>
        <source>it has no %1 column, so it is no Ohmira export or hand-in</source>
        <translation>no tiene columna %1, así que no es una exportación ni una entrega de Ohmira</translation>
    </message>
    <message>
        <source>it has %1 fields where the header has %2</source>
        <translation>tiene %1 campos donde la cabecera tiene %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no exercise</source>
        <translation>«%1» no es un ejercicio</translation>
    </message>
    <message>
        <source>the attempt is not a whole number from 1</source>
        <translation>el intento no es un número entero desde 1</translation>
    </message>
    <message>
        <source>right and boxes are not counts of answer boxes</source>
        <translation>right y boxes no son cantidades de casillas de respuesta</translation>
    </message>
    <message>
        <source>right is neither 0 nor 1</source>
        <translation>right no es ni 0 ni 1</translation>
    </message>
    <message>
        <source>the problem is not a number</source>
        <translation>el problema no es un número</translation>
    </message>
    <message>
        <source>%1: still %2 after %3 problems</source>
        <translation>%1: todavía %2 tras %3 problemas</translation>
    </message>
    <message>
        <source>%1, in %2 problems</source>
        <translation>%1, en %2 problemas</translation>
    </message>
    <message>
        <source> then </source>
        <translation> luego </translation>
    </message>
    <message>
        <source>1 hint</source>
        <translation>1 pista</translation>
    </message>
    <message>
        <source>%1 hints</source>
        <translation>%1 pistas</translation>
    </message>
    <message>
        <source>solution seen</source>
        <translation>solución vista</translation>
    </message>
    <message>
        <source>%1 (%2 %3)</source>
        <translation>%1 (%2 %3)</translation>
    </message>
    <message>
        <source>problem</source>
        <translation>problema</translation>
    </message>
    <message>
        <source>problems</source>
        <translation>problemas</translation>
    </message>
    <message>
        <source>%1: %2 %3, %4 %5</source>
        <translation>%1: %2 %3, %4 %5</translation>
    </message>
    <message>
        <source>learner</source>
        <translation>alumno</translation>
    </message>
    <message>
        <source>learners</source>
        <translation>alumnos</translation>
    </message>
    <message>
        <source>not in the files</source>
        <translation>no está en los archivos</translation>
    </message>
    <message>
        <source>(whole class)</source>
        <translation>(toda la clase)</translation>
    </message>
    <message>
        <source>no first tries</source>
        <translation>ningún primer intento</translation>
    </message>
    <message>
        <source>Ohmira class report</source>
        <translation>Informe de la clase de Ohmira</translation>
    </message>
    <message>
        <source>Class report</source>
        <translation>Informe de la clase</translation>
    </message>
    <message>
        <source>%1 learners, %2 problems, %3 checks</source>
        <translation>%1 alumnos, %2 problemas, %3 comprobaciones</translation>
    </message>
    <message>
        <source> (%1 checks found in more than one file, counted once)</source>
        <translation> (%1 comprobaciones halladas en más de un archivo, contadas una vez)</translation>
    </message>
    <message>
        <source>Needs help</source>
        <translation>Necesita ayuda</translation>
    </message>
    <message>
        <source>: </source>
        <translation>: </translation>
    </message>
    <message>
        <source>No one: no skill stays below Familiar after three problems and no cause comes back in two problems.</source>
        <translation>Nadie: ninguna habilidad se queda por debajo de Conocido tras tres problemas, y ninguna causa vuelve en dos problemas.</translation>
    </message>
    <message>
        <source>The whole class</source>
        <translation>Toda la clase</translation>
    </message>
    <message>
        <source>Right at the first try: </source>
        <translation>Bien al primer intento: </translation>
    </message>
    <message>
        <source>Boxes most often wrong at the first try: </source>
        <translation>Casillas más a menudo mal al primer intento: </translation>
    </message>
    <message>
        <source>No box was wrong at the first try, but for those that followed from an earlier wrong answer.</source>
        <translation>Ninguna casilla estaba mal al primer intento, salvo las que se deducían de una respuesta anterior mal.</translation>
    </message>
    <message>
        <source>The files do not say which boxes were wrong: add the learners&apos; exports of answers (ohmira --export-answers) or their hand-ins to see them, and their skills.</source>
        <translation>Los archivos no dicen qué casillas estaban mal: añade las exportaciones de respuestas de los alumnos (ohmira --export-answers) o sus entregas para verlas, y sus habilidades.</translation>
    </message>
    <message>
        <source>Most common causes: </source>
        <translation>Causas más frecuentes: </translation>
    </message>
    <message>
        <source>Assignment %1</source>
        <translation>Tarea %1</translation>
    </message>
    <message>
        <source>Learner</source>
        <translation>Alumno</translation>
    </message>
    <message>
        <source>Problem %1</source>
        <translation>Problema %1</translation>
    </message>
    <message>
        <source>Gradebook: each learner&apos;s skills</source>
        <translation>Cuaderno de notas: las habilidades de cada alumno</translation>
    </message>
    <message>
        <source>The files do not say which boxes were right, so no skill can be told: add the exports of answers or the hand-ins.</source>
        <translation>Los archivos no dicen qué casillas estaban bien, así que no se puede saber ninguna habilidad: añade las exportaciones de respuestas o las entregas.</translation>
    </message>
    <message>
        <source>Each learner</source>
        <translation>Cada alumno</translation>
    </message>
    <message>
        <source>Problems: %1; all right at the first try: %2; all right at the last try: %3; checked again: %4, of them all right at the last: %5</source>
        <translation>Problemas: %1; todo bien al primer intento: %2; todo bien al último intento: %3; comprobados de nuevo: %4, de ellos todo bien al final: %5</translation>
    </message>
    <message>
        <source>Hints used: %1; worked solutions seen: %2; from %3 to %4; levels: %5</source>
        <translation>Pistas usadas: %1; soluciones paso a paso vistas: %2; del %3 al %4; niveles: %5</translation>
    </message>
    <message>
        <source>Causes: </source>
        <translation>Causas: </translation>
    </message>
    <message>
        <source>Problem codes: </source>
        <translation>Códigos de los problemas: </translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>%1 does not go with --assignment-code, which takes --exercise, --level, --count and --seed</source>
        <translation>%1 no va con --assignment-code, que admite --exercise, --level, --count y --seed</translation>
    </message>
    <message>
        <source>--exercise takes series, parallel, series-parallel or mixed, not &quot;%1&quot;</source>
        <translation>--exercise admite series, parallel, series-parallel o mixed, no «%1»</translation>
    </message>
    <message>
        <source>--level takes classic, starter, standard or advanced, not &quot;%1&quot;</source>
        <translation>--level admite classic, starter, standard o advanced, no «%1»</translation>
    </message>
    <message>
        <source>--count takes a whole number from 1 to %1 for an assignment, not &quot;%2&quot;</source>
        <translation>--count admite para una tarea un número entero de 1 a %1, no «%2»</translation>
    </message>
    <message>
        <source>--seed takes a whole number from 0 to %1 for an assignment, not &quot;%2&quot;</source>
        <translation>--seed admite para una tarea un número entero de 0 a %1, no «%2»</translation>
    </message>
    <message>
        <source>--assignment-code takes circuits for --exercise, or one of series, parallel, series-parallel and mixed with --level, --count and --seed, not both</source>
        <translation>--assignment-code admite circuitos para --exercise, o uno de series, parallel, series-parallel y mixed con --level, --count y --seed, no ambos</translation>
    </message>
    <message>
        <source>--assignment-code takes at most %1 circuits</source>
        <translation>--assignment-code admite como mucho %1 circuitos</translation>
    </message>
    <message>
        <source>a circuit with values beyond what a code holds has no code; share it as a circuit file</source>
        <translation>un circuito con valores que un código no puede guardar no tiene código; compártelo como archivo de circuito</translation>
    </message>
    <message>
        <source>--assignment-code needs --exercise, --level and --count</source>
        <translation>--assignment-code necesita --exercise, --level y --count</translation>
    </message>
    <message>
        <source>%1 does not go with --hand-in, which takes --assignment CODE</source>
        <translation>%1 no va con --hand-in, que admite --assignment CÓDIGO</translation>
    </message>
    <message>
        <source>give --hand-in once</source>
        <translation>indica --hand-in una sola vez</translation>
    </message>
    <message>
        <source>--assignment needs a code</source>
        <translation>--assignment necesita un código</translation>
    </message>
    <message>
        <source>--hand-in needs --assignment CODE: no assignment has been opened here</source>
        <translation>--hand-in necesita --assignment CÓDIGO: aquí no se ha abierto ninguna tarea</translation>
    </message>
    <message>
        <source>give one --circuit or --circuit-file, not two</source>
        <translation>indica un solo --circuit o --circuit-file, no dos</translation>
    </message>
    <message>
        <source>%1 opens a window; it does not go with %2</source>
        <translation>%1 abre una ventana; no va con %2</translation>
    </message>
    <message>
        <source>%1 is not an option of a worksheet, quiz or report; see ohmira --help</source>
        <translation>%1 no es una opción de una ficha, un cuestionario o un informe; consulta ohmira --help</translation>
    </message>
    <message>
        <source>give only one of --worksheet, --moodle-xml and --class-report</source>
        <translation>indica solo una de --worksheet, --moodle-xml y --class-report</translation>
    </message>
    <message>
        <source>--count takes a whole number from 1 to %1, not &quot;%2&quot;</source>
        <translation>--count admite un número entero de 1 a %1, no «%2»</translation>
    </message>
    <message>
        <source>--seed takes a whole number from 0 to 18446744073709551615, not &quot;%1&quot;</source>
        <translation>--seed admite un número entero de 0 a 18446744073709551615, no «%1»</translation>
    </message>
    <message>
        <source>--paper takes a4 or letter, not &quot;%1&quot;</source>
        <translation>--paper admite a4 o letter, no «%1»</translation>
    </message>
    <message>
        <source>--per-learner takes a whole number from 1 to %1, not &quot;%2&quot;</source>
        <translation>--per-learner admite un número entero de 1 a %1, no «%2»</translation>
    </message>
    <message>
        <source>--exercise takes circuits or one of series, parallel, series-parallel and mixed, not both</source>
        <translation>--exercise admite circuitos o uno de series, parallel, series-parallel y mixed, no ambos</translation>
    </message>
    <message>
        <source>%1 does not go with a circuit given to --exercise, which holds its own level and values</source>
        <translation>%1 no va con un circuito dado a --exercise, que tiene su propio nivel y valores</translation>
    </message>
    <message>
        <source>--exercise takes at most %1 circuits</source>
        <translation>--exercise admite como mucho %1 circuitos</translation>
    </message>
    <message>
        <source>--assignment gives the problems itself: it goes with --worksheet or --moodle-xml alone, without --exercise, --count, --seed, --level, --names, --per-learner or --no-answers</source>
        <translation>--assignment da los problemas por sí mismo: va solo con --worksheet o --moodle-xml, sin --exercise, --count, --seed, --level, --names, --per-learner ni --no-answers</translation>
    </message>
    <message>
        <source>--exercise, --count, --seed, --level, --names, --per-learner and --no-answers go with --worksheet or --moodle-xml</source>
        <translation>--exercise, --count, --seed, --level, --names, --per-learner y --no-answers van con --worksheet o --moodle-xml</translation>
    </message>
    <message>
        <source>%1 does not go with --class-report, which reads the learners&apos; files as they are</source>
        <translation>%1 no va con --class-report, que lee los archivos de los alumnos tal como son</translation>
    </message>
    <message>
        <source>--no-answers goes with --worksheet; a quiz file needs its answers to mark the boxes</source>
        <translation>--no-answers va con --worksheet; un archivo de cuestionario necesita sus respuestas para corregir las casillas</translation>
    </message>
    <message>
        <source>--paper goes with --worksheet</source>
        <translation>--paper va con --worksheet</translation>
    </message>
    <message>
        <source>--class-report needs the learners&apos; CSV files after its output</source>
        <translation>--class-report necesita los archivos CSV de los alumnos después de su salida</translation>
    </message>
    <message>
        <source>--names gives one problem to each learner; leave out --count</source>
        <translation>--names da un problema a cada alumno; quita --count</translation>
    </message>
    <message>
        <source>give --problem or --assignment, not both</source>
        <translation>indica --problem o --assignment, no ambos</translation>
    </message>
    <message>
        <source>--problem opens a window; it does not go with a file to write</source>
        <translation>--problem abre una ventana; no va con un archivo que escribir</translation>
    </message>
    <message>
        <source>a value</source>
        <translation>un valor</translation>
    </message>
    <message>
        <source>a file name, or - for standard output</source>
        <translation>un nombre de archivo, o - para la salida estándar</translation>
    </message>
    <message>
        <source>a code: system, en, de, fr or es</source>
        <translation>un código: system, en, de, fr o es</translation>
    </message>
    <message>
        <source>%1 needs %2</source>
        <translation>%1 necesita %2</translation>
    </message>
    <message>
        <source>%1 is not an option of ohmira; see ohmira --help</source>
        <translation>%1 no es una opción de ohmira; consulta ohmira --help</translation>
    </message>
    <message>
        <source>another export</source>
        <translation>otra exportación</translation>
    </message>
    <message>
        <source>%1 does not go with %2; give one of them</source>
        <translation>%1 no va con %2; indica solo uno</translation>
    </message>
    <message>
        <source>The progress history could not be exported.</source>
        <translation>No se pudo exportar el historial.</translation>
    </message>
    <message>
        <source>no display to show the windows on (DISPLAY is not set)</source>
        <translation>no hay pantalla donde mostrar las ventanas (DISPLAY no está definida)</translation>
    </message>
    <message>
        <source>the names file %1 does not exist</source>
        <translation>el archivo de nombres %1 no existe</translation>
    </message>
    <message>
        <source>the names file %1 cannot be read: %2</source>
        <translation>el archivo de nombres %1 no se puede leer: %2</translation>
    </message>
    <message>
        <source>the names file %1 is not a file</source>
        <translation>el archivo de nombres %1 no es un archivo</translation>
    </message>
    <message>
        <source>the names file %1 is too large for a class list</source>
        <translation>el archivo de nombres %1 es demasiado grande para una lista de clase</translation>
    </message>
    <message>
        <source>the names file %1 is not text in UTF-8</source>
        <translation>el archivo de nombres %1 no es texto en UTF-8</translation>
    </message>
    <message>
        <source>line %1 of %2 is too long for a name</source>
        <translation>la línea %1 de %2 es demasiado larga para un nombre</translation>
    </message>
    <message>
        <source>the names file %1 holds no names</source>
        <translation>el archivo de nombres %1 no contiene ningún nombre</translation>
    </message>
    <message>
        <source>the names file %1 holds %2 names; a class set has at most %3</source>
        <translation>el archivo de nombres %1 contiene %2 nombres; un juego para la clase tiene como máximo %3</translation>
    </message>
</context>
<context>
    <name>ProgressStore</name>
    <message>
        <source>A check could not be kept in the progress history (%1); its score stands.</source>
        <translation>No se pudo guardar una comprobación en el historial de progreso (%1); su puntuación sigue valiendo.</translation>
    </message>
    <message>
        <source>No progress history was named.</source>
        <translation>No se indicó ningún historial de progreso.</translation>
    </message>
    <message>
        <source>The learner&apos;s name could not be kept in the progress history (%1).</source>
        <translation>No se pudo guardar el nombre en el historial de progreso (%1).</translation>
    </message>
    <message>
        <source>The progress history %1 cannot be read (%2).</source>
        <translation>No se puede leer el historial de progreso %1 (%2).</translation>
    </message>
    <message>
        <source>The progress history %1 cannot be read now (%2); it is left as it is, and the history is off for this run.</source>
        <translation>Ahora no se puede leer el historial de progreso %1 (%2); se deja como está y el historial está desactivado en esta sesión.</translation>
    </message>
    <message>
        <source>The progress history %1 cannot be used (%2) nor moved aside; the history is off for this run.</source>
        <translation>El historial de progreso %1 no se puede usar (%2) ni apartar; el historial está desactivado en esta sesión.</translation>
    </message>
    <message>
        <source>The progress history %1 cannot be used (%2); it was kept as %3 and a new one started.</source>
        <translation>El historial de progreso %1 no se puede usar (%2); se guardó como %3 y se empezó uno nuevo.</translation>
    </message>
    <message>
        <source>The progress history %1 cannot be written (%2); the history is off for this run.</source>
        <translation>No se puede escribir en el historial de progreso %1 (%2); el historial está desactivado en esta sesión.</translation>
    </message>
    <message>
        <source>The progress history %1 is from a newer version of Ohmira; it is left as it is, and the history is off for this run.</source>
        <translation>El historial de progreso %1 es de una versión más reciente de Ohmira; se deja como está y el historial está desactivado en esta sesión.</translation>
    </message>
    <message>
        <source>The progress history %1 is from a newer version of Ohmira; it is left as it is.</source>
        <translation>El historial de progreso %1 es de una versión más reciente de Ohmira; se deja como está.</translation>
    </message>
    <message>
        <source>The progress history %1 is not a regular file; it is left as it is.</source>
        <translation>El historial de progreso %1 no es un archivo normal; se deja como está.</translation>
    </message>
    <message>
        <source>The progress history changed while it was exported; export it again.</source>
        <translation>El historial de progreso cambió mientras se exportaba; vuelve a exportarlo.</translation>
    </message>
    <message>
        <source>The progress history could not be read whole for the export.</source>
        <translation>No se pudo leer el historial de progreso entero para la exportación.</translation>
    </message>
    <message>
        <source>The progress history is off for this run: its folder %1 cannot be made.</source>
        <translation>El historial de progreso está desactivado en esta sesión: no se puede crear su carpeta %1.</translation>
    </message>
    <message>
        <source>The progress history is off for this run: no file was named.</source>
        <translation>El historial de progreso está desactivado en esta sesión: no se indicó ningún archivo.</translation>
    </message>
    <message>
        <source>damaged: %1</source>
        <translation>dañado: %1</translation>
    </message>
    <message>
        <source>it is a symlink</source>
        <translation>es un enlace simbólico</translation>
    </message>
    <message>
        <source>it is from a newer version of Ohmira</source>
        <translation>es de una versión más reciente de Ohmira</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>its %1 file is a symlink</source>
        <translation>su archivo %1 es un enlace simbólico</translation>
    </message>
    <message>
        <source>its %1 file is not a regular file</source>
        <translation>su archivo %1 no es un archivo normal</translation>
    </message>
    <message>
        <source>its log cannot be written</source>
        <translation>no se puede escribir su registro</translation>
    </message>
    <message>
        <source>its statements cannot be prepared</source>
        <translation>no se pueden preparar sus órdenes</translation>
    </message>
    <message>
        <source>no progress history in it</source>
        <translation>no contiene ningún historial de progreso</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
</context>
</TS>
