<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Causes</name>
    <message>
        <source>Worked as if in parallel: in series the resistances simply add up</source>
        <translation>Wie bei einer Parallelschaltung gerechnet: In der Reihenschaltung werden die Widerstände einfach addiert</translation>
    </message>
    <message>
        <source>This is 1 divided by RT: in series RT is simply the sum of the resistances</source>
        <translation>Das ist 1 geteilt durch RT: In der Reihenschaltung ist RT einfach die Summe der Widerstände</translation>
    </message>
    <message>
        <source>Ohm&apos;s law upside down: the current is the voltage divided by the resistance, I = Vs / RT</source>
        <translation>Ohmsches Gesetz falsch herum: Die Stromstärke ist die Spannung geteilt durch den Widerstand, I = Us / RT</translation>
    </message>
    <message>
        <source>Multiplied instead of divided: I = Vs / RT</source>
        <translation>Multipliziert statt geteilt: I = Us / RT</translation>
    </message>
    <message>
        <source>The whole source voltage put across one resistor: in series the resistors share it, each gets the current I × its resistance</source>
        <translation>Die ganze Quellenspannung an einen Widerstand gelegt: In der Reihenschaltung teilen sich die Widerstände die Spannung, jeder bekommt die Stromstärke I × seinen Widerstand</translation>
    </message>
    <message>
        <source>The source voltage shared out equally: in series each resistor takes a share in step with its resistance, I × its resistance</source>
        <translation>Die Quellenspannung gleichmäßig aufgeteilt: In der Reihenschaltung bekommt jeder Widerstand einen Anteil passend zu seinem Widerstand, I × seinen Widerstand</translation>
    </message>
    <message>
        <source>Worked with the whole source voltage across one resistor: in series one current flows through them all, the same current I</source>
        <translation>Mit der ganzen Quellenspannung an einem Widerstand gerechnet: In der Reihenschaltung fließt durch alle derselbe Strom, dieselbe Stromstärke I</translation>
    </message>
    <message>
        <source>The same current flows through every resistor in series: it is not used up</source>
        <translation>Durch jeden Widerstand einer Reihenschaltung fließt derselbe Strom: Er wird nicht verbraucht</translation>
    </message>
    <message>
        <source>The current I × RT is the source voltage, not a power: TP = Vs × I</source>
        <translation>Die Stromstärke I × RT ist die Quellenspannung, keine Leistung: TP = Us × I</translation>
    </message>
    <message>
        <source>Resistances added as if in series: in parallel add 1/R1 + 1/R2 + 1/R3 + 1/R4, then divide 1 by the sum</source>
        <translation>Widerstände wie in einer Reihenschaltung addiert: In der Parallelschaltung 1/R1 + 1/R2 + 1/R3 + 1/R4 addieren, dann 1 durch die Summe teilen</translation>
    </message>
    <message>
        <source>Product over sum works for two resistors only: RT = 1 / (1/R1 + 1/R2 + 1/R3 + 1/R4)</source>
        <translation>Produkt durch Summe gilt nur für zwei Widerstände: RT = 1 / (1/R1 + 1/R2 + 1/R3 + 1/R4)</translation>
    </message>
    <message>
        <source>This is 1 divided by RT: you added 1/R for each resistor; now divide 1 by the sum</source>
        <translation>Das ist 1 geteilt durch RT: Du hast 1/R für jeden Widerstand addiert; teile jetzt 1 durch die Summe</translation>
    </message>
    <message>
        <source>Shared out as if in series: in parallel every branch has the whole source voltage, Vs</source>
        <translation>Wie in einer Reihenschaltung aufgeteilt: In der Parallelschaltung liegt an jedem Zweig die ganze Quellenspannung, Us</translation>
    </message>
    <message>
        <source>A branch given the total current: each branch takes its own share, Vs / its resistance</source>
        <translation>Einem Zweig die Gesamtstromstärke gegeben: Jeder Zweig bekommt seinen eigenen Anteil, Us / sein Widerstand</translation>
    </message>
    <message>
        <source>Ohm&apos;s law upside down: a branch current is Vs / its resistance</source>
        <translation>Ohmsches Gesetz falsch herum: Die Stromstärke in einem Zweig ist Us / sein Widerstand</translation>
    </message>
    <message>
        <source>The total current shared out equally: a branch with less resistance takes more, Vs / its resistance</source>
        <translation>Die Gesamtstromstärke gleichmäßig aufgeteilt: Ein Zweig mit kleinerem Widerstand bekommt mehr, Us / sein Widerstand</translation>
    </message>
    <message>
        <source>Worked from the resistances added as if in series: IT = I1 + I2 + I3 + I4</source>
        <translation>Mit den wie in einer Reihenschaltung addierten Widerständen gerechnet: IT = I1 + I2 + I3 + I4</translation>
    </message>
    <message>
        <source>Worked with the total current: a branch&apos;s power is its own current × Vs</source>
        <translation>Mit der Gesamtstromstärke gerechnet: Die Leistung eines Zweigs ist seine eigene Stromstärke × Us</translation>
    </message>
    <message>
        <source>The total current IT × RT is the source voltage, not a power: PT = IT × Vs</source>
        <translation>Die Gesamtstromstärke IT × RT ist die Quellenspannung, keine Leistung: PT = IT × Us</translation>
    </message>
    <message>
        <source>All four added as if in series: R2 is in parallel with the branch R3 + R4, so RT = R1 + Rp</source>
        <translation>Alle vier wie in einer Reihenschaltung addiert: R2 ist parallel zum Zweig R3 + R4, also RT = R1 + Rp</translation>
    </message>
    <message>
        <source>R3 and R4 taken as separate branches: they are in series, one branch R34 = R3 + R4</source>
        <translation>R3 und R4 als getrennte Zweige genommen: Sie sind in Reihe, ein Zweig R34 = R3 + R4</translation>
    </message>
    <message>
        <source>R1 taken as a branch: it carries the whole current, in series with the rest, RT = R1 + Rp</source>
        <translation>R1 als Zweig genommen: Durch R1 fließt der ganze Strom, in Reihe mit dem Rest, RT = R1 + Rp</translation>
    </message>
    <message>
        <source>1/R2 + 1/R34 is 1 divided by Rp: divide 1 by it before adding R1</source>
        <translation>1/R2 + 1/R34 ist 1 geteilt durch Rp: Teile 1 dadurch, bevor du R1 addierst</translation>
    </message>
    <message>
        <source>This is 1 divided by RT: divide 1 by it to get RT</source>
        <translation>Das ist 1 geteilt durch RT: Teile 1 dadurch, um RT zu erhalten</translation>
    </message>
    <message>
        <source>Worked from all four resistances added as if in series: It = Vs / RT with RT = R1 + Rp</source>
        <translation>Mit allen vier wie in einer Reihenschaltung addierten Widerständen gerechnet: It = Us / RT mit RT = R1 + Rp</translation>
    </message>
    <message>
        <source>The whole source voltage put across R1: R1 shares it with the parallel part, VR1 = It × R1</source>
        <translation>Die ganze Quellenspannung an R1 gelegt: R1 teilt sie mit dem parallelen Teil, UR1 = It × R1</translation>
    </message>
    <message>
        <source>R1 does not have the whole source voltage: it carries the total current, IR1 = It</source>
        <translation>An R1 liegt nicht die ganze Quellenspannung: Durch R1 fließt der Gesamtstrom, IR1 = It</translation>
    </message>
    <message>
        <source>R1 takes part of the source voltage: VR2 = It × Rp</source>
        <translation>R1 bekommt einen Teil der Quellenspannung: UR2 = It × Rp</translation>
    </message>
    <message>
        <source>The source voltage shared out equally: R1 and the parallel part take shares in step with their resistances, VR2 = It × Rp</source>
        <translation>Die Quellenspannung gleichmäßig aufgeteilt: R1 und der parallele Teil bekommen Anteile passend zu ihren Widerständen, UR2 = It × Rp</translation>
    </message>
    <message>
        <source>A branch current given the total current: the total current It splits between R2 and the branch of R3 and R4</source>
        <translation>Einem Zweig die Gesamtstromstärke gegeben: Der Gesamtstrom It teilt sich auf R2 und den Zweig aus R3 und R4 auf</translation>
    </message>
    <message>
        <source>R2 does not have the whole source voltage: IR2 = VR2 / R2</source>
        <translation>An R2 liegt nicht die ganze Quellenspannung: IR2 = UR2 / R2</translation>
    </message>
    <message>
        <source>R3 alone does not have VR2 across it: the branch R3 + R4 does, IR3 = VR2 / R34</source>
        <translation>An R3 allein liegt nicht UR2: Sie liegt am Zweig R3 + R4, IR3 = UR2 / R34</translation>
    </message>
    <message>
        <source>The whole branch voltage VR2 put across one resistor: R3 and R4 in series share it</source>
        <translation>Die ganze Zweigspannung UR2 an einen Widerstand gelegt: R3 und R4 in Reihe teilen sie sich</translation>
    </message>
    <message>
        <source>R4 does not carry the total current: it is in the branch with R3, IR4 = IR3</source>
        <translation>Durch R4 fließt nicht der Gesamtstrom: R4 liegt im Zweig mit R3, IR4 = IR3</translation>
    </message>
    <message>
        <source>Worked with the source voltage: a resistor&apos;s power is its own voltage × its own current</source>
        <translation>Mit der Quellenspannung gerechnet: Die Leistung eines Widerstands ist seine eigene Spannung × seine eigene Stromstärke</translation>
    </message>
    <message>
        <source>An invisible character in the number</source>
        <translation>Ein unsichtbares Zeichen in der Zahl</translation>
    </message>
    <message>
        <source>A no-break space before the number</source>
        <translation>Ein geschütztes Leerzeichen vor der Zahl</translation>
    </message>
    <message>
        <source>Thousands separators in the number</source>
        <translation>Tausendertrennzeichen in der Zahl</translation>
    </message>
    <message>
        <source>A comma in the number</source>
        <translation>Ein Komma in der Zahl</translation>
    </message>
    <message>
        <source>A unit letter the boxes do not read</source>
        <translation>Ein Einheitenbuchstabe, den die Felder nicht lesen</translation>
    </message>
    <message>
        <source>The wrong unit prefix letter</source>
        <translation>Der falsche Buchstabe für den Vorsatz</translation>
    </message>
    <message>
        <source>A minus sign lost or added in the power of ten</source>
        <translation>Ein Minuszeichen in der Zehnerpotenz vergessen oder zu viel</translation>
    </message>
    <message>
        <source>A sum typed instead of its value</source>
        <translation>Eine Rechnung statt ihres Ergebnisses eingegeben</translation>
    </message>
    <message>
        <source>A minus sign typed on a positive value</source>
        <translation>Ein Minuszeichen vor einem positiven Wert</translation>
    </message>
    <message>
        <source>The decimal point in the wrong place</source>
        <translation>Das Dezimaltrennzeichen an der falschen Stelle</translation>
    </message>
    <message>
        <source>A unit prefix slip</source>
        <translation>Ein Fehler beim Vorsatz der Einheit</translation>
    </message>
    <message>
        <source>A power of ten typed wrong</source>
        <translation>Eine falsch eingegebene Zehnerpotenz</translation>
    </message>
    <message>
        <source>Rounded too early</source>
        <translation>Zu früh gerundet</translation>
    </message>
    <message>
        <source>Series resistances worked as if in parallel</source>
        <translation>Widerstände in Reihe wie parallel gerechnet</translation>
    </message>
    <message>
        <source>The last step of 1 divided by the sum forgotten</source>
        <translation>Den letzten Schritt, 1 durch die Summe, vergessen</translation>
    </message>
    <message>
        <source>A resistor or branch left out of a sum</source>
        <translation>Einen Widerstand oder Zweig in einer Summe vergessen</translation>
    </message>
    <message>
        <source>Ohm&apos;s law upside down</source>
        <translation>Ohmsches Gesetz falsch herum</translation>
    </message>
    <message>
        <source>Multiplied instead of divided</source>
        <translation>Multipliziert statt geteilt</translation>
    </message>
    <message>
        <source>The whole source voltage put across one resistor</source>
        <translation>Die ganze Quellenspannung an einen Widerstand gelegt</translation>
    </message>
    <message>
        <source>Shared out equally</source>
        <translation>Gleichmäßig aufgeteilt</translation>
    </message>
    <message>
        <source>A voltage share turned upside down</source>
        <translation>Einen Spannungsanteil falsch herum gerechnet</translation>
    </message>
    <message>
        <source>A series current worked from the whole source voltage</source>
        <translation>Die Stromstärke in Reihe aus der ganzen Quellenspannung gerechnet</translation>
    </message>
    <message>
        <source>Current thought to be used up along the chain</source>
        <translation>Gedacht, der Strom werde unterwegs verbraucht</translation>
    </message>
    <message>
        <source>A current worked as 1 / R</source>
        <translation>Eine Stromstärke als 1 / R gerechnet</translation>
    </message>
    <message>
        <source>I × RT taken for the total power</source>
        <translation>I × RT für die Gesamtleistung gehalten</translation>
    </message>
    <message>
        <source>A power worked as V / R</source>
        <translation>Eine Leistung als V / R gerechnet</translation>
    </message>
    <message>
        <source>A power worked as I × R</source>
        <translation>Eine Leistung als I × R gerechnet</translation>
    </message>
    <message>
        <source>Parallel resistances added as if in series</source>
        <translation>Parallele Widerstände wie in Reihe addiert</translation>
    </message>
    <message>
        <source>Product over sum used for more than two resistors</source>
        <translation>Produkt durch Summe für mehr als zwei Widerstände benutzt</translation>
    </message>
    <message>
        <source>Parallel voltage shared out as if in series</source>
        <translation>Spannung in der Parallelschaltung wie in Reihe aufgeteilt</translation>
    </message>
    <message>
        <source>A branch given the total current</source>
        <translation>Einem Zweig die Gesamtstromstärke gegeben</translation>
    </message>
    <message>
        <source>Total current worked from resistances added as if in series</source>
        <translation>Gesamtstromstärke aus wie in Reihe addierten Widerständen gerechnet</translation>
    </message>
    <message>
        <source>A branch power worked with the total current</source>
        <translation>Die Leistung eines Zweigs mit der Gesamtstromstärke gerechnet</translation>
    </message>
    <message>
        <source>IT × RT taken for the total power</source>
        <translation>IT × RT für die Gesamtleistung gehalten</translation>
    </message>
    <message>
        <source>All four resistances added as if in series</source>
        <translation>Alle vier Widerstände wie in Reihe addiert</translation>
    </message>
    <message>
        <source>R3 and R4 taken as separate branches</source>
        <translation>R3 und R4 als getrennte Zweige genommen</translation>
    </message>
    <message>
        <source>R1 taken as a parallel branch</source>
        <translation>R1 als parallelen Zweig genommen</translation>
    </message>
    <message>
        <source>1 divided by the sum forgotten for Rp</source>
        <translation>Bei Rp 1 durch die Summe vergessen</translation>
    </message>
    <message>
        <source>Total current worked from all four added as if in series</source>
        <translation>Gesamtstromstärke aus allen vier wie in Reihe addiert gerechnet</translation>
    </message>
    <message>
        <source>The whole source voltage put across R1</source>
        <translation>Die ganze Quellenspannung an R1 gelegt</translation>
    </message>
    <message>
        <source>IR1 worked from the whole source voltage</source>
        <translation>IR1 aus der ganzen Quellenspannung gerechnet</translation>
    </message>
    <message>
        <source>The whole source voltage put across R2</source>
        <translation>Die ganze Quellenspannung an R2 gelegt</translation>
    </message>
    <message>
        <source>A branch current given the total current</source>
        <translation>Einem Zweigstrom die Gesamtstromstärke gegeben</translation>
    </message>
    <message>
        <source>IR2 worked from the whole source voltage</source>
        <translation>IR2 aus der ganzen Quellenspannung gerechnet</translation>
    </message>
    <message>
        <source>The current split in half at a junction</source>
        <translation>Den Strom an einem Knoten halbiert</translation>
    </message>
    <message>
        <source>IR3 worked as if R3 alone had the branch voltage</source>
        <translation>IR3 gerechnet, als läge die Zweigspannung an R3 allein</translation>
    </message>
    <message>
        <source>The whole branch voltage put across one resistor</source>
        <translation>Die ganze Zweigspannung an einen Widerstand gelegt</translation>
    </message>
    <message>
        <source>R4 given the total current</source>
        <translation>R4 die Gesamtstromstärke gegeben</translation>
    </message>
    <message>
        <source>A resistor&apos;s power worked with the source voltage</source>
        <translation>Die Leistung eines Widerstands mit der Quellenspannung gerechnet</translation>
    </message>
    <message>
        <source>Unknown cause</source>
        <translation>Unbekannte Ursache</translation>
    </message>
    <message>
        <source>10 times the right value: check the decimal point</source>
        <translation>Das 10-Fache des richtigen Werts: Prüfe das Dezimaltrennzeichen</translation>
    </message>
    <message>
        <source>10 times the right value: check the unit prefix</source>
        <translation>Das 10-Fache des richtigen Werts: Prüfe den Vorsatz der Einheit</translation>
    </message>
    <message>
        <source>10 times the right value: check the power of ten</source>
        <translation>Das 10-Fache des richtigen Werts: Prüfe die Zehnerpotenz</translation>
    </message>
    <message>
        <source>100 times the right value: check the decimal point</source>
        <translation>Das 100-Fache des richtigen Werts: Prüfe das Dezimaltrennzeichen</translation>
    </message>
    <message>
        <source>100 times the right value: check the unit prefix</source>
        <translation>Das 100-Fache des richtigen Werts: Prüfe den Vorsatz der Einheit</translation>
    </message>
    <message>
        <source>100 times the right value: check the power of ten</source>
        <translation>Das 100-Fache des richtigen Werts: Prüfe die Zehnerpotenz</translation>
    </message>
    <message>
        <source>1000 times the right value: check the decimal point</source>
        <translation>Das 1000-Fache des richtigen Werts: Prüfe das Dezimaltrennzeichen</translation>
    </message>
    <message>
        <source>1000 times the right value: check the unit prefix</source>
        <translation>Das 1000-Fache des richtigen Werts: Prüfe den Vorsatz der Einheit</translation>
    </message>
    <message>
        <source>1000 times the right value: check the power of ten</source>
        <translation>Das 1000-Fache des richtigen Werts: Prüfe die Zehnerpotenz</translation>
    </message>
    <message>
        <source>A million times the right value: check the decimal point</source>
        <translation>Das Millionenfache des richtigen Werts: Prüfe das Dezimaltrennzeichen</translation>
    </message>
    <message>
        <source>A million times the right value: check the unit prefix</source>
        <translation>Das Millionenfache des richtigen Werts: Prüfe den Vorsatz der Einheit</translation>
    </message>
    <message>
        <source>A million times the right value: check the power of ten</source>
        <translation>Das Millionenfache des richtigen Werts: Prüfe die Zehnerpotenz</translation>
    </message>
    <message>
        <source>A tenth of the right value: check the decimal point</source>
        <translation>Ein Zehntel des richtigen Werts: Prüfe das Dezimaltrennzeichen</translation>
    </message>
    <message>
        <source>A tenth of the right value: check the unit prefix</source>
        <translation>Ein Zehntel des richtigen Werts: Prüfe den Vorsatz der Einheit</translation>
    </message>
    <message>
        <source>A tenth of the right value: check the power of ten</source>
        <translation>Ein Zehntel des richtigen Werts: Prüfe die Zehnerpotenz</translation>
    </message>
    <message>
        <source>A hundredth of the right value: check the decimal point</source>
        <translation>Ein Hundertstel des richtigen Werts: Prüfe das Dezimaltrennzeichen</translation>
    </message>
    <message>
        <source>A hundredth of the right value: check the unit prefix</source>
        <translation>Ein Hundertstel des richtigen Werts: Prüfe den Vorsatz der Einheit</translation>
    </message>
    <message>
        <source>A hundredth of the right value: check the power of ten</source>
        <translation>Ein Hundertstel des richtigen Werts: Prüfe die Zehnerpotenz</translation>
    </message>
    <message>
        <source>A thousandth of the right value: check the decimal point</source>
        <translation>Ein Tausendstel des richtigen Werts: Prüfe das Dezimaltrennzeichen</translation>
    </message>
    <message>
        <source>A thousandth of the right value: check the unit prefix</source>
        <translation>Ein Tausendstel des richtigen Werts: Prüfe den Vorsatz der Einheit</translation>
    </message>
    <message>
        <source>A thousandth of the right value: check the power of ten</source>
        <translation>Ein Tausendstel des richtigen Werts: Prüfe die Zehnerpotenz</translation>
    </message>
    <message>
        <source>A millionth of the right value: check the decimal point</source>
        <translation>Ein Millionstel des richtigen Werts: Prüfe das Dezimaltrennzeichen</translation>
    </message>
    <message>
        <source>A millionth of the right value: check the unit prefix</source>
        <translation>Ein Millionstel des richtigen Werts: Prüfe den Vorsatz der Einheit</translation>
    </message>
    <message>
        <source>A millionth of the right value: check the power of ten</source>
        <translation>Ein Millionstel des richtigen Werts: Prüfe die Zehnerpotenz</translation>
    </message>
    <message>
        <source> (or, less likely, the power of ten&apos;s minus sign)</source>
        <translation> (oder, weniger wahrscheinlich, das Minuszeichen der Zehnerpotenz)</translation>
    </message>
    <message>
        <source> (or, less likely, {factor})</source>
        <translation> (oder, weniger wahrscheinlich, {factor})</translation>
    </message>
    <message>
        <source> and </source>
        <translation> und </translation>
    </message>
    <message>
        <source>Right method: follows from your {values}</source>
        <translation>Richtiger Rechenweg: folgt aus deinem {values}</translation>
    </message>
    <message>
        <source>An invisible character stands before the number: delete the box&apos;s text and type it again</source>
        <translation>Vor der Zahl steht ein unsichtbares Zeichen: Lösche den Text im Feld und gib ihn neu ein</translation>
    </message>
    <message>
        <source>An invisible character stands in the number: delete the box&apos;s text and type it again</source>
        <translation>In der Zahl steht ein unsichtbares Zeichen: Lösche den Text im Feld und gib ihn neu ein</translation>
    </message>
    <message>
        <source>A no-break space stands before the number: delete it</source>
        <translation>Vor der Zahl steht ein geschütztes Leerzeichen: Lösche es</translation>
    </message>
    <message>
        <source>{quoted} is read as {read}; for {meant}, leave out the separator</source>
        <translation>{quoted} wird als {read} gelesen; für {meant} lass das Trennzeichen weg</translation>
    </message>
    <message>
        <source>{quoted} is read as {read}: leave out the comma</source>
        <translation>{quoted} wird als {read} gelesen: Lass das Komma weg</translation>
    </message>
    <message>
        <source>{quoted} is read as {read}: leave out the thousands separators and use a full stop</source>
        <translation>{quoted} wird als {read} gelesen: Lass die Tausendertrennzeichen weg und nimm einen Punkt</translation>
    </message>
    <message>
        <source>{quoted} is read as {read}: leave out the thousands separators</source>
        <translation>{quoted} wird als {read} gelesen: Lass die Tausendertrennzeichen weg</translation>
    </message>
    <message>
        <source>{quoted} is read as {read}: leave out the thousands separator and use a full stop</source>
        <translation>{quoted} wird als {read} gelesen: Lass das Tausendertrennzeichen weg und nimm einen Punkt</translation>
    </message>
    <message>
        <source>{quoted} is read as {read}: leave out the thousands separator</source>
        <translation>{quoted} wird als {read} gelesen: Lass das Tausendertrennzeichen weg</translation>
    </message>
    <message>
        <source>{quoted} is read as {read}: use a full stop for a decimal point</source>
        <translation>{quoted} wird als {read} gelesen: Nimm einen Punkt als Dezimaltrennzeichen</translation>
    </message>
    <message>
        <source>{quoted} is read as {read}: use a full stop</source>
        <translation>{quoted} wird als {read} gelesen: Nimm einen Punkt</translation>
    </message>
    <message>
        <source>{typed} is not read: {quoted} is read as {read}; type it as {typeAs}</source>
        <translation>{typed} wird nicht gelesen: {quoted} wird als {read} gelesen; gib es als {typeAs} ein</translation>
    </message>
    <message>
        <source>{typed} is not read: {quoted} is read as {read}; with {meantPrefix} for {typed} it would be right: type it as {typeAs}</source>
        <translation>{typed} wird nicht gelesen: {quoted} wird als {read} gelesen; mit {meantPrefix} statt {typed} wäre es richtig: Gib es als {typeAs} ein</translation>
    </message>
    <message>
        <source>The power of ten has a minus sign too many: type it as {typeAs}</source>
        <translation>Die Zehnerpotenz hat ein Minuszeichen zu viel: Gib es als {typeAs} ein</translation>
    </message>
    <message>
        <source>The power of ten has lost its minus sign: type it as {typeAs}</source>
        <translation>Der Zehnerpotenz fehlt ihr Minuszeichen: Gib es als {typeAs} ein</translation>
    </message>
    <message>
        <source>{quoted} is read as {read}; type the value, {typeAs}</source>
        <translation>{quoted} wird als {read} gelesen; gib das Ergebnis ein, {typeAs}</translation>
    </message>
    <message>
        <source>{quoted} is read as {read}: a box reads one number, not a sum to work out</source>
        <translation>{quoted} wird als {read} gelesen: Ein Feld liest eine Zahl, keine Rechnung</translation>
    </message>
    <message>
        <source>Right but for the minus sign: type the value without it</source>
        <translation>Richtig bis auf das Minuszeichen: Gib den Wert ohne es ein</translation>
    </message>
    <message>
        <source>You rounded {symbol} to {value}: keep four figures until the end</source>
        <translation>Du hast {symbol} auf {value} gerundet: Behalte vier Stellen bis zum Schluss</translation>
    </message>
    <message>
        <source>This cannot be: a resistance is always more than 0 {ohm}</source>
        <translation>Das kann nicht sein: Ein Widerstand ist immer größer als 0 {ohm}</translation>
    </message>
    <message>
        <source>This cannot be: a current in this circuit is never below 0</source>
        <translation>Das kann nicht sein: Eine Stromstärke ist in dieser Schaltung nie kleiner als 0</translation>
    </message>
    <message>
        <source>This cannot be: a voltage in this circuit is never below 0</source>
        <translation>Das kann nicht sein: Eine Spannung ist in dieser Schaltung nie kleiner als 0</translation>
    </message>
    <message>
        <source>This cannot be: a power in this circuit is never below 0</source>
        <translation>Das kann nicht sein: Eine Leistung ist in dieser Schaltung nie kleiner als 0</translation>
    </message>
    <message>
        <source>This cannot be: a resistor&apos;s voltage is never more than the source&apos;s, Vs = {value}</source>
        <translation>Das kann nicht sein: Die Spannung an einem Widerstand ist nie größer als die der Quelle, Us = {value}</translation>
    </message>
    <message>
        <source>This cannot be: a branch current is never more than the total current {symbol} = {value}</source>
        <translation>Das kann nicht sein: Die Stromstärke in einem Zweig ist nie größer als die Gesamtstromstärke {symbol} = {value}</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Richtig</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Falsch</translation>
    </message>
    <message>
        <source>The whole voltage of a series chain put across one resistor</source>
        <translation>Die ganze Spannung einer Reihe an einen Widerstand gelegt</translation>
    </message>
    <message>
        <source>The whole current of a parallel group put through one branch</source>
        <translation>Der ganze Strom einer Parallelgruppe durch einen Zweig geschickt</translation>
    </message>
    <message>
        <source>{part} worked as if in parallel: its parts are in series and their resistances simply add up, {formula}</source>
        <translation>{part} wie bei einer Parallelschaltung gerechnet: Seine Teile sind in Reihe, ihre Widerstände werden einfach addiert, {formula}</translation>
    </message>
    <message>
        <source>{part} added as if in series: its branches are in parallel, add 1/R of each and divide 1 by the sum, {formula}</source>
        <translation>{part} wie in einer Reihenschaltung addiert: Seine Zweige sind parallel, addiere 1/R von jedem und teile 1 durch die Summe, {formula}</translation>
    </message>
    <message>
        <source>{part} is left out of the sum: {formula}</source>
        <translation>{part} fehlt in der Summe: {formula}</translation>
    </message>
    <message>
        <source>Ohm&apos;s law upside down: the current is the voltage divided by the resistance, {formula}</source>
        <translation>Ohmsches Gesetz falsch herum: Die Stromstärke ist die Spannung geteilt durch den Widerstand, {formula}</translation>
    </message>
    <message>
        <source>The whole voltage {part} put across one resistor: the parts in series share it, each takes the current × its resistance, {formula}</source>
        <translation>Die ganze Spannung {part} an einen Widerstand gelegt: Die Teile in Reihe teilen sie sich, jeder bekommt die Stromstärke × seinen Widerstand, {formula}</translation>
    </message>
    <message>
        <source>The whole current {part} put through one branch: it splits between the branches, more through the one with less resistance, {formula}</source>
        <translation>Die ganze Stromstärke {part} durch einen Zweig geschickt: Sie teilt sich auf die Zweige auf, mehr durch den mit weniger Widerstand, {formula}</translation>
    </message>
    <message>
        <source>V / R gives {value}, a current, not a power: power is V × I, or V × V / R</source>
        <translation>U / R ergibt {value}, eine Stromstärke, keine Leistung: Leistung ist U × I oder U × U / R</translation>
    </message>
    <message>
        <source>I × R gives {value}, a voltage, not a power: power is V × I, or I × I × R</source>
        <translation>I × R ergibt {value}, eine Spannung, keine Leistung: Leistung ist U × I oder I × I × R</translation>
    </message>
</context>
<context>
    <name>Circuits</name>
    <message>
        <source>Series circuit</source>
        <translation>Reihenschaltung</translation>
    </message>
    <message>
        <source>Parallel circuit</source>
        <translation>Parallelschaltung</translation>
    </message>
    <message>
        <source>Series-parallel circuit</source>
        <translation>Gemischte Schaltung</translation>
    </message>
    <message>
        <source>Mixed circuits</source>
        <translation>Gemischte Schaltungen</translation>
    </message>
    <message>
        <source>Own circuit</source>
        <translation>Eigene Schaltung</translation>
    </message>
    <message>
        <source>Own circuits</source>
        <translation>Eigene Schaltungen</translation>
    </message>
    <message>
        <source>as each circuit sets</source>
        <translation>wie jede Schaltung sie festlegt</translation>
    </message>
</context>
<context>
    <name>ExerciseKeys</name>
    <message>
        <source>Keys: F8 and Shift F8 wrong boxes, Ctrl Shift S score, F3 hint, Ctrl Return check, Alt C calculator, F2 solution.</source>
        <translation>Tasten: F8 und Umschalt F8 falsche Felder, Strg Umschalt S Ergebnis, F3 Hinweis, Strg Eingabe prüfen, Alt C Taschenrechner, F2 Lösungsweg.</translation>
    </message>
    <message>
        <source>Ctrl</source>
        <translation>Strg</translation>
    </message>
    <message>
        <source>Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Umschalt</translation>
    </message>
    <message>
        <source>Plus</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>Minus</source>
        <translation>Minus</translation>
    </message>
    <message>
        <source>Equals</source>
        <translation>Gleich</translation>
    </message>
    <message>
        <source>Submenu: Right opens it.</source>
        <translation>Untermenü: Pfeil rechts öffnet es.</translation>
    </message>
    <message>
        <source>Chosen: %1.</source>
        <translation>Gewählt: %1.</translation>
    </message>
</context>
<context>
    <name>ExerciseSpeech</name>
    <message>
        <source>Copied the code %1</source>
        <translation>Code %1 kopiert</translation>
    </message>
    <message>
        <source>, in %1</source>
        <translation>, in %1</translation>
    </message>
    <message>
        <source>Ctrl Return checks.</source>
        <translation>Strg Eingabe prüft.</translation>
    </message>
</context>
<context>
    <name>ExerciseTitle</name>
    <message>
        <source>Series-Parallel Circuit</source>
        <translation>Gemischte Schaltung</translation>
    </message>
    <message>
        <source>Parallel Circuit</source>
        <translation>Parallelschaltung</translation>
    </message>
    <message>
        <source>Series Circuit</source>
        <translation>Reihenschaltung</translation>
    </message>
    <message>
        <source>Own Circuit</source>
        <translation>Eigene Schaltung</translation>
    </message>
</context>
<context>
    <name>HandIn</name>
    <message>
        <source>Handed in %1 of %2 problems of assignment %3 to %4.</source>
        <translation>%1 von %2 Aufgaben der Hausaufgabe %3 in %4 abgegeben.</translation>
    </message>
    <message>
        <source> Your name is not in it: type it in the Progress window&apos;s Learner box, then hand in again.</source>
        <translation> Dein Name fehlt darin: Gib ihn im Fenster „Fortschritt“ im Feld „Lernende(r)“ ein und gib dann erneut ab.</translation>
    </message>
</context>
<context>
    <name>HelpPageLibrary</name>
    <message>
        <source>Cannot read the help page %1</source>
        <translation>Die Hilfeseite %1 kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>Cannot find the help page %1</source>
        <translation>Die Hilfeseite %1 ist nicht zu finden</translation>
    </message>
</context>
<context>
    <name>Levels</name>
    <message>
        <source>Starter</source>
        <translation>Einstieg</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Fortgeschritten</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Klassisch</translation>
    </message>
    <message>
        <source>Values given</source>
        <translation>Werte vorgegeben</translation>
    </message>
</context>
<context>
    <name>Practice</name>
    <message>
        <source>{skill} are due for review</source>
        <translation>{skill}: wieder fällig zum Wiederholen</translation>
    </message>
    <message>
        <source>{skill} is due for review</source>
        <translation>{skill}: wieder fällig zum Wiederholen</translation>
    </message>
    <message>
        <source>{skill} are not started yet</source>
        <translation>{skill}: noch nicht begonnen</translation>
    </message>
    <message>
        <source>{skill} is not started yet</source>
        <translation>{skill}: noch nicht begonnen</translation>
    </message>
    <message>
        <source>{skill} are at {level}</source>
        <translation>{skill}: Stand {level}</translation>
    </message>
    <message>
        <source>{skill} is at {level}</source>
        <translation>{skill}: Stand {level}</translation>
    </message>
    <message>
        <source>{circuit}: every skill is at {level}. Ready for {next}</source>
        <translation>{circuit}: Jede Fähigkeit steht auf {level}. Bereit für {next}</translation>
    </message>
    <message>
        <source>{circuit}: every skill is at {level} and none is due for review</source>
        <translation>{circuit}: Jede Fähigkeit steht auf {level}, und keine ist zum Wiederholen fällig</translation>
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
        <translation>{circuit}: „{cause}“ kam in {count} deiner letzten {of} Aufgaben vor, deshalb übt diese Aufgabe {skill}</translation>
    </message>
</context>
<context>
    <name>PractiseReasonLine</name>
    <message>
        <source>Practise Next: %1</source>
        <translation>Als Nächstes üben: %1</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>&amp;High Contrast (the desktop&apos;s colours)</source>
        <translation>Hoher &amp;Kontrast (die Farben des Desktops)</translation>
    </message>
    <message>
        <source>&amp;High Contrast</source>
        <translation>Hoher &amp;Kontrast</translation>
    </message>
</context>
<context>
    <name>Quantities</name>
    <message>
        <source>total resistance</source>
        <translation>Gesamtwiderstand</translation>
    </message>
    <message>
        <source>current</source>
        <translation>Stromstärke</translation>
    </message>
    <message>
        <source>voltage across R1</source>
        <translation>Spannung an R1</translation>
    </message>
    <message>
        <source>current through R1</source>
        <translation>Stromstärke durch R1</translation>
    </message>
    <message>
        <source>voltage across R2</source>
        <translation>Spannung an R2</translation>
    </message>
    <message>
        <source>current through R2</source>
        <translation>Stromstärke durch R2</translation>
    </message>
    <message>
        <source>voltage across R3</source>
        <translation>Spannung an R3</translation>
    </message>
    <message>
        <source>current through R3</source>
        <translation>Stromstärke durch R3</translation>
    </message>
    <message>
        <source>voltage across R4</source>
        <translation>Spannung an R4</translation>
    </message>
    <message>
        <source>current through R4</source>
        <translation>Stromstärke durch R4</translation>
    </message>
    <message>
        <source>voltage across R5</source>
        <translation>Spannung an R5</translation>
    </message>
    <message>
        <source>current through R5</source>
        <translation>Stromstärke durch R5</translation>
    </message>
    <message>
        <source>total power</source>
        <translation>Gesamtleistung</translation>
    </message>
    <message>
        <source>total current</source>
        <translation>Gesamtstromstärke</translation>
    </message>
    <message>
        <source>power in R1</source>
        <translation>Leistung in R1</translation>
    </message>
    <message>
        <source>power in R2</source>
        <translation>Leistung in R2</translation>
    </message>
    <message>
        <source>power in R3</source>
        <translation>Leistung in R3</translation>
    </message>
    <message>
        <source>power in R4</source>
        <translation>Leistung in R4</translation>
    </message>
    <message>
        <source>source voltage</source>
        <translation>Quellenspannung</translation>
    </message>
    <message>
        <source>{value} Ohms</source>
        <translation>{value} Ohm</translation>
    </message>
    <message>
        <source>{value} Volts</source>
        <translation>{value} Volt</translation>
    </message>
</context>
<context>
    <name>Quiz</name>
    <message>
        <source>&lt;p&gt;Problem code %1, level %2.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Aufgabencode %1, Stufe %2.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Given:&lt;br&gt;</source>
        <translation>&lt;p&gt;Gegeben:&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;On the way:&lt;br&gt;</source>
        <translation>&lt;p&gt;Unterwegs:&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Where the feedback writes V, I, R or P alone, it means a resistor&apos;s voltage, current, resistance or power.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Wo die Rückmeldung V, I, R oder P allein schreibt, meint sie die Spannung, Stromstärke, den Widerstand oder die Leistung eines Widerstands.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Work out each value to four significant figures, in the unit its row gives. Type plain numbers with a full stop and no commas or spaces; E notation is fine (2.183E-3 for 0.002183). An answer within 3 % of the exact value is right.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Berechne jeden Wert mit vier geltenden Ziffern in der Einheit seiner Zeile. Gib einfache Zahlen mit Punkt und ohne Kommas oder Leerzeichen ein; die E-Schreibweise geht auch (2.183E-3 für 0.002183). Ein Ergebnis, das höchstens 3 % vom genauen Wert abweicht, ist richtig.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Right: %1</source>
        <translation>Richtig: %1</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation>%1 in %2</translation>
    </message>
    <message>
        <source>Schematic of the series circuit with its given values</source>
        <translation>Schaltplan der Reihenschaltung mit ihren gegebenen Werten</translation>
    </message>
    <message>
        <source>Schematic of the parallel circuit with its given values</source>
        <translation>Schaltplan der Parallelschaltung mit ihren gegebenen Werten</translation>
    </message>
    <message>
        <source>Schematic of the series-parallel circuit with its given values</source>
        <translation>Schaltplan der gemischten Schaltung mit ihren gegebenen Werten</translation>
    </message>
    <message>
        <source>&lt;p&gt;Own circuit, values given.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Eigene Schaltung, Werte vorgegeben.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Schematic: %1, with its given values</source>
        <translation>Schaltplan: %1, mit den gegebenen Werten</translation>
    </message>
    <message>
        <source>&lt;p&gt;Circuit: %1&lt;/p&gt;</source>
        <translation>&lt;p&gt;Schaltung: %1&lt;/p&gt;</translation>
    </message>
    <message>
        <source>amps</source>
        <translation>Ampere</translation>
    </message>
    <message>
        <source>milliamps</source>
        <translation>Milliampere</translation>
    </message>
    <message>
        <source>kiloamps</source>
        <translation>Kiloampere</translation>
    </message>
    <message>
        <source>volts</source>
        <translation>Volt</translation>
    </message>
    <message>
        <source>millivolts</source>
        <translation>Millivolt</translation>
    </message>
    <message>
        <source>kilovolts</source>
        <translation>Kilovolt</translation>
    </message>
    <message>
        <source>watts</source>
        <translation>Watt</translation>
    </message>
    <message>
        <source>milliwatts</source>
        <translation>Milliwatt</translation>
    </message>
    <message>
        <source>kilowatts</source>
        <translation>Kilowatt</translation>
    </message>
    <message>
        <source>ohms</source>
        <translation>Ohm</translation>
    </message>
    <message>
        <source>milliohms</source>
        <translation>Milliohm</translation>
    </message>
    <message>
        <source>kilo-ohms</source>
        <translation>Kiloohm</translation>
    </message>
    <message>
        <source>This is 1000 times the right value: the value in m%1 (%2)? This box takes %3, %1.</source>
        <translation>Das ist das 1000-Fache des richtigen Werts: der Wert in m%1 (%2)? Dieses Feld nimmt %3, %1.</translation>
    </message>
    <message>
        <source>This is the right value divided by 1000: the value in k%1 (%2)? This box takes %3, %1.</source>
        <translation>Das ist der richtige Wert geteilt durch 1000: der Wert in k%1 (%2)? Dieses Feld nimmt %3, %1.</translation>
    </message>
    <message>
        <source>. Or: %1</source>
        <translation>. Oder: %1</translation>
    </message>
</context>
<context>
    <name>Skills</name>
    <message>
        <source>Practising</source>
        <translation>Am Üben</translation>
    </message>
    <message>
        <source>Familiar</source>
        <translation>Vertraut</translation>
    </message>
    <message>
        <source>Mastered</source>
        <translation>Sicher</translation>
    </message>
    <message>
        <source>Not started</source>
        <translation>Nicht begonnen</translation>
    </message>
    <message>
        <source>total resistance in series</source>
        <translation>Gesamtwiderstand in Reihe</translation>
    </message>
    <message>
        <source>total resistance in parallel</source>
        <translation>Gesamtwiderstand parallel</translation>
    </message>
    <message>
        <source>total resistance of a series-parallel network</source>
        <translation>Gesamtwiderstand einer gemischten Schaltung</translation>
    </message>
    <message>
        <source>total current from the source</source>
        <translation>Gesamtstromstärke aus der Quelle</translation>
    </message>
    <message>
        <source>the same current through series parts</source>
        <translation>dieselbe Stromstärke in Reihe</translation>
    </message>
    <message>
        <source>voltage across a resistor (I × R)</source>
        <translation>Spannung an einem Widerstand (I × R)</translation>
    </message>
    <message>
        <source>a parallel branch&apos;s voltage</source>
        <translation>Spannung an einem parallelen Zweig</translation>
    </message>
    <message>
        <source>branch currents</source>
        <translation>Zweigstromstärken</translation>
    </message>
    <message>
        <source>splitting a current between branches</source>
        <translation>Aufteilen eines Stroms auf Zweige</translation>
    </message>
    <message>
        <source>a resistor&apos;s power</source>
        <translation>Leistung eines Widerstands</translation>
    </message>
    <message>
        <source>total power</source>
        <translation>Gesamtleistung</translation>
    </message>
    <message>
        <source>typing numbers and prefixes</source>
        <translation>Eingeben von Zahlen und Vorsätzen</translation>
    </message>
</context>
<context>
    <name>Speech</name>
    <message>
        <source>kilo-ohms</source>
        <translation>Kiloohm</translation>
    </message>
    <message>
        <source>megohms</source>
        <translation>Megaohm</translation>
    </message>
    <message>
        <source>gigohms</source>
        <translation>Gigaohm</translation>
    </message>
    <message>
        <source>ohms</source>
        <translation>ohm</translation>
    </message>
    <message>
        <source>volts</source>
        <translation>volt</translation>
    </message>
    <message>
        <source>amps</source>
        <translation>ampere</translation>
    </message>
    <message>
        <source>watts</source>
        <translation>watt</translation>
    </message>
    <message>
        <source>femto</source>
        <translation>Femto</translation>
    </message>
    <message>
        <source>pico</source>
        <translation>Piko</translation>
    </message>
    <message>
        <source>nano</source>
        <translation>Nano</translation>
    </message>
    <message>
        <source>micro</source>
        <translation>Mikro</translation>
    </message>
    <message>
        <source>milli</source>
        <translation>Milli</translation>
    </message>
    <message>
        <source>kilo</source>
        <translation>Kilo</translation>
    </message>
    <message>
        <source>mega</source>
        <translation>Mega</translation>
    </message>
    <message>
        <source>giga</source>
        <translation>Giga</translation>
    </message>
    <message>
        <source>tera</source>
        <translation>Tera</translation>
    </message>
    <message>
        <source> times ten to the </source>
        <translation> mal zehn hoch </translation>
    </message>
    <message>
        <source>minus </source>
        <translation>minus </translation>
    </message>
    <message>
        <source>times</source>
        <translation>mal</translation>
    </message>
    <message>
        <source>minus</source>
        <translation>minus</translation>
    </message>
    <message>
        <source>divided by</source>
        <translation>geteilt durch</translation>
    </message>
    <message>
        <source>over</source>
        <translation>durch</translation>
    </message>
    <message>
        <source>percent</source>
        <translation>Prozent</translation>
    </message>
    <message>
        <source> Wrong: every box.</source>
        <translation> Falsch: jedes Feld.</translation>
    </message>
    <message>
        <source> Wrong: {boxes}.</source>
        <translation> Falsch: {boxes}.</translation>
    </message>
    <message>
        <source> 1 more follows from your earlier answers.</source>
        <translation> 1 weiteres folgt aus deinen früheren Ergebnissen.</translation>
    </message>
    <message>
        <source> {count} more follow from your earlier answers.</source>
        <translation> {count} weitere folgen aus deinen früheren Ergebnissen.</translation>
    </message>
    <message>
        <source>{percent} percent right.</source>
        <translation>{percent} Prozent richtig.</translation>
    </message>
    <message>
        <source>about {value}</source>
        <translation>etwa {value}</translation>
    </message>
</context>
<context>
    <name>Symbols</name>
    <message>
        <source>V</source>
        <extracomment>The letter that a voltage&apos;s symbol starts with, as schools in this language write it (Vs, VR1, V3): U in German and French.</extracomment>
        <translation>U</translation>
    </message>
    <message>
        <source>Gnd</source>
        <translation>Masse</translation>
    </message>
</context>
<context>
    <name>Worked solution</name>
    <message>
        <source>where</source>
        <translation>wobei</translation>
    </message>
    <message>
        <source>and</source>
        <translation>und</translation>
    </message>
    <message>
        <source>Start here: {symbol} ({quantity}).</source>
        <translation>Fang hier an: {symbol} ({quantity}).</translation>
    </message>
    <message>
        <source>Why:</source>
        <translation>Warum:</translation>
    </message>
    <message>
        <source>the source (V1 on the drawing)</source>
        <translation>die Quelle (U1 in der Zeichnung)</translation>
    </message>
    <message>
        <source>type it as {value}</source>
        <translation>gib es als {value} ein</translation>
    </message>
    <message>
        <source>{right} of {boxes} right; 1 more follows from your own earlier answers.</source>
        <translation>{right} von {boxes} richtig; 1 weiteres folgt aus deinen eigenen früheren Ergebnissen.</translation>
    </message>
    <message>
        <source>{right} of {boxes} right; {follows} more follow from your own earlier answers.</source>
        <translation>{right} von {boxes} richtig; {follows} weitere folgen aus deinen eigenen früheren Ergebnissen.</translation>
    </message>
    <message>
        <source>{right} of {boxes} right.</source>
        <translation>{right} von {boxes} richtig.</translation>
    </message>
    <message>
        <source>or</source>
        <translation>oder</translation>
    </message>
    <message>
        <source>the source</source>
        <translation>die Quelle</translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message>
        <source>Problem %1: %2    Code %3</source>
        <translation>Aufgabe %1: %2    Code %3</translation>
    </message>
    <message>
        <source>Name: ______________________________</source>
        <translation>Name: ______________________________</translation>
    </message>
    <message>
        <source>Name: %1</source>
        <translation>Name: %1</translation>
    </message>
    <message>
        <source>    Level: %1</source>
        <translation>    Stufe: %1</translation>
    </message>
    <message>
        <source>    Problem %1 of %2</source>
        <translation>    Aufgabe %1 von %2</translation>
    </message>
    <message>
        <source>Write each answer to four significant figures, in the unit its row gives (Ω, A, V or W): 2.291E6 or 2291000 for 2.291 MΩ. An answer within 3 % of the exact value is right.</source>
        <translation>Schreibe jedes Ergebnis mit vier geltenden Ziffern in der Einheit seiner Zeile (Ω, A, V oder W): 2.291E6 oder 2291000 für 2.291 MΩ. Ein Ergebnis, das höchstens 3 % vom genauen Wert abweicht, ist richtig.</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Symbol</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Einheit</translation>
    </message>
    <message>
        <source>Your answer</source>
        <translation>Dein Ergebnis</translation>
    </message>
    <message>
        <source>Working:</source>
        <translation>Rechnung:</translation>
    </message>
    <message>
        <source>Answer key</source>
        <translation>Lösungen</translation>
    </message>
    <message>
        <source>Each range is what the marking takes as right; its printed edges are right too.</source>
        <translation>Jeder Bereich ist das, was als richtig gilt; auch seine gedruckten Grenzen sind richtig.</translation>
    </message>
    <message>
        <source>Problem %1, %2</source>
        <translation>Aufgabe %1, %2</translation>
    </message>
    <message>
        <source>Ohmira worksheet: %1</source>
        <translation>Ohmira-Arbeitsblatt: %1</translation>
    </message>
    <message>
        <source>The picture marks the battery V1; in the answers V1 is the %1.</source>
        <translation>Die Zeichnung bezeichnet die Batterie mit U1; in den Ergebnissen ist U1 die %1.</translation>
    </message>
    <message>
        <source>right from %1 to %2 (%3)</source>
        <translation>richtig von %1 bis %2 (%3)</translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>Seite %1</translation>
    </message>
    <message>
        <source>Level: %1    %2</source>
        <translation>Stufe: %1    %2</translation>
    </message>
    <message>
        <source>Problem %1: %2</source>
        <translation>Aufgabe %1: %2</translation>
    </message>
    <message>
        <source>Code %1</source>
        <translation>Code %1</translation>
    </message>
    <message>
        <source>Circuit: %1</source>
        <translation>Schaltung: %1</translation>
    </message>
    <message>
        <source>Problem %1</source>
        <translation>Aufgabe %1</translation>
    </message>
    <message>
        <source>%1 = %2 V, the battery</source>
        <translation>%1 = %2 V, die Batterie</translation>
    </message>
</context>
<context>
    <name>ohmira::CalculatorWindow</name>
    <message>
        <source>Copied.</source>
        <translation>Kopiert.</translation>
    </message>
    <message>
        <source>Seven</source>
        <translation>Sieben</translation>
    </message>
    <message>
        <source>Eight</source>
        <translation>Acht</translation>
    </message>
    <message>
        <source>Nine</source>
        <translation>Neun</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Clear entry</source>
        <translation>Eingabe löschen</translation>
    </message>
    <message>
        <source>Four</source>
        <translation>Vier</translation>
    </message>
    <message>
        <source>Five</source>
        <translation>Fünf</translation>
    </message>
    <message>
        <source>Six</source>
        <translation>Sechs</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Addieren</translation>
    </message>
    <message>
        <source>Subtract</source>
        <translation>Subtrahieren</translation>
    </message>
    <message>
        <source>One</source>
        <translation>Eins</translation>
    </message>
    <message>
        <source>Two</source>
        <translation>Zwei</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>Drei</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>Multiplizieren</translation>
    </message>
    <message>
        <source>Divide</source>
        <translation>Dividieren</translation>
    </message>
    <message>
        <source>Zero</source>
        <translation>Null</translation>
    </message>
    <message>
        <source>Decimal point</source>
        <translation>Dezimaltrennzeichen</translation>
    </message>
    <message>
        <source>Equals</source>
        <translation>Gleich</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Prozent</translation>
    </message>
    <message>
        <source>Paste Answer to Clipboard</source>
        <translation>Antwort in die Zwischenablage</translation>
    </message>
    <message>
        <source>Paste answer to clipboard</source>
        <translation>Antwort in die Zwischenablage</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Taschenrechner</translation>
    </message>
    <message>
        <source>Calculator readout</source>
        <translation>Anzeige des Taschenrechners</translation>
    </message>
</context>
<context>
    <name>ohmira::ExerciseWindow</name>
    <message>
        <source>The last problem of assignment %1. Hand it in from the main menu: File, Hand In.</source>
        <translation>Die letzte Aufgabe der Hausaufgabe %1. Gib sie im Hauptmenü ab: Datei, Abgeben.</translation>
    </message>
    <message>
        <source>Problem %1 of assignment %2: Another Problem goes on to the next one.</source>
        <translation>Aufgabe %1 der Hausaufgabe %2: „Neue Aufgabe“ führt zur nächsten.</translation>
    </message>
    <message>
        <source>Problem %1 of %2</source>
        <translation>Aufgabe %1 von %2</translation>
    </message>
    <message>
        <source>No more hints.</source>
        <translation>Keine weiteren Hinweise.</translation>
    </message>
    <message>
        <source>Back to the first wrong box.</source>
        <translation>Zurück zum ersten falschen Feld.</translation>
    </message>
    <message>
        <source>Back to the last wrong box.</source>
        <translation>Zurück zum letzten falschen Feld.</translation>
    </message>
    <message>
        <source>No code: share these values as a circuit file</source>
        <translation>Kein Code: Teile diese Werte als Schaltungsdatei</translation>
    </message>
    <message>
        <source>&amp;Worked Solution</source>
        <translation>&amp;Lösungsweg</translation>
    </message>
    <message>
        <source>H&amp;int</source>
        <translation>Hin&amp;weis</translation>
    </message>
    <message>
        <source>Every box has an answer. Click in a box to get a hint for it.</source>
        <translation>Jedes Feld hat eine Antwort. Klicke in ein Feld, um einen Hinweis dazu zu bekommen.</translation>
    </message>
    <message>
        <source>&amp;Problem</source>
        <translation>&amp;Aufgabe</translation>
    </message>
    <message>
        <source>&amp;Copy Code</source>
        <translation>&amp;Code kopieren</translation>
    </message>
    <message>
        <source>&amp;Open by Code...</source>
        <translation>Mit Code ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>Calculator (Alt+C)</source>
        <translation>Rechner (Alt+C)</translation>
    </message>
    <message>
        <source>Code %1</source>
        <translation>Code %1</translation>
    </message>
    <message>
        <source>History problem: point here to read it</source>
        <translation>Problem mit dem Verlauf: zum Lesen hier zeigen</translation>
    </message>
    <message>
        <source>Unavailable until you check your answers</source>
        <translation>Erst verfügbar, wenn du deine Antworten geprüft hast</translation>
    </message>
    <message>
        <source>Say Score Again</source>
        <translation>Ergebnis erneut sagen</translation>
    </message>
    <message>
        <source>Next Wrong Box</source>
        <translation>Nächstes falsches Feld</translation>
    </message>
    <message>
        <source>Previous Wrong Box</source>
        <translation>Vorheriges falsches Feld</translation>
    </message>
    <message>
        <source>Worked Solution, unavailable until you check your answers</source>
        <translation>Lösungsweg, erst verfügbar, wenn du deine Antworten geprüft hast</translation>
    </message>
    <message>
        <source>Worked Solution (F2)</source>
        <translation>Lösungsweg (F2)</translation>
    </message>
    <message>
        <source>No score yet: check your answers first.</source>
        <translation>Noch kein Ergebnis: Prüfe zuerst deine Antworten.</translation>
    </message>
    <message>
        <source>No boxes marked yet: check your answers first.</source>
        <translation>Noch keine Felder bewertet: Prüfe zuerst deine Antworten.</translation>
    </message>
    <message>
        <source>No wrong boxes.</source>
        <translation>Keine falschen Felder.</translation>
    </message>
    <message>
        <source>New problem: %1</source>
        <translation>Neue Aufgabe: %1</translation>
    </message>
</context>
<context>
    <name>ohmira::Forms</name>
    <message>
        <source>Nothing can be handed in: this copy of Ohmira keeps no progress history.</source>
        <translation>Nichts kann abgegeben werden: Dieses Ohmira führt keinen Fortschrittsverlauf.</translation>
    </message>
</context>
<context>
    <name>ohmira::HandInWindow</name>
    <message>
        <source>Hand In</source>
        <translation>Abgeben</translation>
    </message>
    <message>
        <source>&amp;Assignment to hand in:</source>
        <translation>&amp;Hausaufgabe zum Abgeben:</translation>
    </message>
    <message>
        <source>Your checks of the assignment&apos;s problems go in one file for your teacher, with the name you gave in Progress.</source>
        <translation>Deine Prüfungen der Aufgaben kommen in eine Datei für deine Lehrkraft, mit dem Namen, den du unter „Fortschritt“ angegeben hast.</translation>
    </message>
    <message>
        <source>&amp;Hand In...</source>
        <translation>&amp;Abgeben...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>Writing %1...</source>
        <translation>%1 wird geschrieben...</translation>
    </message>
</context>
<context>
    <name>ohmira::HelpWindow</name>
    <message>
        <source>&amp;Series Circuit</source>
        <translation>&amp;Reihenschaltung</translation>
    </message>
    <message>
        <source>&amp;Parralell</source>
        <translation>&amp;Parallelschaltung</translation>
    </message>
    <message>
        <source>S&amp;eries-Parallel</source>
        <translation>G&amp;emischte Schaltung</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Hilfeseite</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Closes the help; so does Escape</source>
        <translation>Schließt die Hilfe, ebenso Escape</translation>
    </message>
</context>
<context>
    <name>ohmira::MainMenuWindow</name>
    <message>
        <source>New &amp;Assignment...</source>
        <translation>Neue &amp;Hausaufgabe...</translation>
    </message>
    <message>
        <source>&amp;Open Assignment...</source>
        <translation>Hausaufgabe ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>&amp;Hand In...</source>
        <translation>&amp;Abgeben...</translation>
    </message>
    <message>
        <source>Lan&amp;guage</source>
        <translation>Sprach&amp;e</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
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
        <translation>   Das ist Ohmira, ein Programm, mit dem du das Berechnen von Gleichstrom-<byte value="xd"/>
kreisen übst. Klicke auf einen der Knöpfe unten, und du bekommst Aufgaben<byte value="xd"/>
zu Stromkreisen. Wenn du die Aufgaben gelöst hast, klicke auf<byte value="xd"/>
„Antworten prüfen“, und deine Antworten werden geprüft.<byte value="xd"/>
   Das Programm hat einen einfachen Taschenrechner; am besten nimmst du aber<byte value="xd"/>
einen wissenschaftlichen Taschenrechner, der Formeln rechnen kann.<byte value="xd"/>
Gib deine Antworten in die Felder ein, nur in Volt, Ampere und Watt.<byte value="xd"/>
Du kannst die wissenschaftliche oder technische Schreibweise benutzen.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Ohmira
Practice in direct-current circuit analysis</source>
        <translation>Ohmira
Übungen zum Berechnen von Gleichstromkreisen</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Series Circuit</source>
        <translation>&amp;Reihenschaltung</translation>
    </message>
    <message>
        <source>&amp;Parallel Circuit</source>
        <translation>&amp;Parallelschaltung</translation>
    </message>
    <message>
        <source>&amp;Combined Circuit</source>
        <translation>&amp;Gemischte Schaltung</translation>
    </message>
    <message>
        <source>P&amp;rogress...</source>
        <translation>Fortschri&amp;tt...</translation>
    </message>
    <message>
        <source>Open Problem by Co&amp;de...</source>
        <translation>Aufgabe mit &amp;Code öffnen...</translation>
    </message>
    <message>
        <source>Practise &amp;Next</source>
        <translation>Als &amp;Nächstes üben</translation>
    </message>
    <message>
        <source>Print &amp;Worksheets...</source>
        <translation>Arbeits&amp;blätter drucken...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Been&amp;den</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Über</translation>
    </message>
    <message>
        <source>&amp;Level</source>
        <translation>&amp;Stufe</translation>
    </message>
    <message>
        <source>&amp;Classic</source>
        <translation>&amp;Klassisch</translation>
    </message>
    <message>
        <source>&amp;Starter</source>
        <translation>&amp;Einstieg</translation>
    </message>
    <message>
        <source>S&amp;tandard</source>
        <translation>S&amp;tandard</translation>
    </message>
    <message>
        <source>&amp;Advanced</source>
        <translation>&amp;Fortgeschritten</translation>
    </message>
    <message>
        <source>Series Circuit</source>
        <translation>Reihenschaltung</translation>
    </message>
    <message>
        <source>Parallel Circuit</source>
        <translation>Parallelschaltung</translation>
    </message>
    <message>
        <source>Series-Parallel Circuit</source>
        <translation>Gemischte Schaltung</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>Introduction</source>
        <translation>Einführung</translation>
    </message>
    <message>
        <source>Level: %1.</source>
        <translation>Stufe: %1.</translation>
    </message>
    <message>
        <source>&amp;Own Circuit...</source>
        <translation>E&amp;igene Schaltung...</translation>
    </message>
</context>
<context>
    <name>ohmira::NewAssignmentWindow</name>
    <message>
        <source>New Assignment</source>
        <translation>Neue Hausaufgabe</translation>
    </message>
    <message>
        <source>Mixed: the three circuits in turn</source>
        <translation>Gemischt: die drei Schaltungen abwechselnd</translation>
    </message>
    <message>
        <source>Series circuit</source>
        <translation>Reihenschaltung</translation>
    </message>
    <message>
        <source>Parallel circuit</source>
        <translation>Parallelschaltung</translation>
    </message>
    <message>
        <source>Series-parallel circuit</source>
        <translation>Gemischte Schaltung</translation>
    </message>
    <message>
        <source>&amp;Exercises:</source>
        <translation>&amp;Übungen:</translation>
    </message>
    <message>
        <source>&amp;Level:</source>
        <translation>&amp;Stufe:</translation>
    </message>
    <message>
        <source>&amp;Problems:</source>
        <translation>&amp;Aufgaben:</translation>
    </message>
    <message>
        <source>Assignment code</source>
        <translation>Code der Hausaufgabe</translation>
    </message>
    <message>
        <source>&amp;Make Code</source>
        <translation>Code &amp;erzeugen</translation>
    </message>
    <message>
        <source>&amp;Copy Code</source>
        <translation>Code &amp;kopieren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Give your class the code %1: %2 problems, %3, at the %4 level. Each learner opens it with File, Open Assignment, and hands it in with File, Hand In.</source>
        <translation>Gib deiner Klasse den Code %1: %2 Aufgaben, %3, auf der Stufe %4. Alle öffnen ihn mit Datei, Hausaufgabe öffnen, und geben ihn mit Datei, Abgeben, ab.</translation>
    </message>
</context>
<context>
    <name>ohmira::OpenAssignmentWindow</name>
    <message>
        <source>Open Assignment</source>
        <translation>Hausaufgabe öffnen</translation>
    </message>
    <message>
        <source>&amp;Type the assignment code your teacher gave you:</source>
        <translation>Gib den &amp;Code ein, den dir deine Lehrkraft gegeben hat:</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Öffnen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>ohmira::OwnCircuitEditor</name>
    <message>
        <source>Starter</source>
        <translation>Einstieg</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Fortgeschritten</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Klassisch</translation>
    </message>
    <message>
        <source>Own Circuit</source>
        <translation>Eigene Schaltung</translation>
    </message>
    <message>
        <source>&amp;Circuit:</source>
        <translation>&amp;Schaltung:</translation>
    </message>
    <message>
        <source>P&amp;arts:</source>
        <translation>&amp;Teile:</translation>
    </message>
    <message>
        <source>Add in &amp;Series</source>
        <translation>In &amp;Reihe dazu</translation>
    </message>
    <message>
        <source>Add in Para&amp;llel</source>
        <translation>&amp;Parallel dazu</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>Ent&amp;fernen</translation>
    </message>
    <message>
        <source>Se&amp;t Value</source>
        <translation>&amp;Wert setzen</translation>
    </message>
    <message>
        <source>Val&amp;ue:</source>
        <translation>W&amp;ert:</translation>
    </message>
    <message>
        <source>Typed &amp;values:</source>
        <translation>Ein&amp;gegebene Werte:</translation>
    </message>
    <message>
        <source>Values</source>
        <translation>Werte</translation>
    </message>
    <message>
        <source>&amp;Drawn at level:</source>
        <translation>&amp;Zufällig auf Stufe:</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Stufe</translation>
    </message>
    <message>
        <source>Rou&amp;nd answers</source>
        <translation>G&amp;latte Ergebnisse</translation>
    </message>
    <message>
        <source>Ne&amp;w Draw</source>
        <translation>&amp;Neu ziehen</translation>
    </message>
    <message>
        <source>&amp;Given in place of the source:</source>
        <translation>Statt der &amp;Quelle gegeben:</translation>
    </message>
    <message>
        <source>Resistance to &amp;find:</source>
        <translation>Gesuchter Wi&amp;derstand:</translation>
    </message>
    <message>
        <source>Bo&amp;xes asked (the others shown):</source>
        <translation>Gefr&amp;agte Felder (die übrigen gezeigt):</translation>
    </message>
    <message>
        <source>&amp;Practise</source>
        <translation>Ü&amp;ben</translation>
    </message>
    <message>
        <source>Cop&amp;y Code</source>
        <translation>Code &amp;kopieren</translation>
    </message>
    <message>
        <source>Sav&amp;e...</source>
        <translation>Speic&amp;hern...</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Öffnen...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>New values will be drawn.</source>
        <translation>Neue Werte werden gezogen.</translation>
    </message>
    <message>
        <source>%1: the whole circuit, in series</source>
        <translation>%1: die ganze Schaltung, in Reihe</translation>
    </message>
    <message>
        <source>%1: in series</source>
        <translation>%1: in Reihe</translation>
    </message>
    <message>
        <source>%1: the whole circuit, in parallel</source>
        <translation>%1: die ganze Schaltung, parallel</translation>
    </message>
    <message>
        <source>%1: in parallel</source>
        <translation>%1: parallel</translation>
    </message>
    <message>
        <source>nothing: the source voltage Vs is given</source>
        <translation>nichts: die Quellenspannung Vs ist gegeben</translation>
    </message>
    <message>
        <source>the total current IT</source>
        <translation>der Gesamtstrom IT</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keiner</translation>
    </message>
    <message>
        <source>the voltage across R%1, V%1</source>
        <translation>die Spannung an R%1, V%1</translation>
    </message>
    <message>
        <source>the current through R%1, I%1</source>
        <translation>der Strom durch R%1, I%1</translation>
    </message>
    <message>
        <source>The circuit has eight resistors, the most it can hold.</source>
        <translation>Die Schaltung hat schon acht Widerstände, mehr geht nicht.</translation>
    </message>
    <message>
        <source>Choose a resistor in the parts list to remove.</source>
        <translation>Wähle in der Teileliste den Widerstand, den du entfernen willst.</translation>
    </message>
    <message>
        <source>A circuit needs at least two resistors.</source>
        <translation>Eine Schaltung braucht mindestens zwei Widerstände.</translation>
    </message>
    <message>
        <source>Choose a resistor, or the whole circuit for the source voltage.</source>
        <translation>Wähle einen Widerstand oder, für die Quellenspannung, die ganze Schaltung.</translation>
    </message>
    <message>
        <source>%1 set: %2</source>
        <translation>%1 gesetzt: %2</translation>
    </message>
    <message>
        <source>These values need more figures than a code holds: save the circuit as a file.</source>
        <translation>Diese Werte haben mehr Stellen, als ein Code fasst: Speichere die Schaltung als Datei.</translation>
    </message>
    <message>
        <source>Code copied: %1</source>
        <translation>Code kopiert: %1</translation>
    </message>
    <message>
        <source>Save Circuit</source>
        <translation>Schaltung speichern</translation>
    </message>
    <message>
        <source>Ohmira circuits (*.ohmira)</source>
        <translation>Ohmira-Schaltungen (*.ohmira)</translation>
    </message>
    <message>
        <source>Saved the circuit to %1.</source>
        <translation>Die Schaltung ist in %1 gespeichert.</translation>
    </message>
    <message>
        <source>The circuit was not saved: %1</source>
        <translation>Die Schaltung wurde nicht gespeichert: %1</translation>
    </message>
    <message>
        <source>Open Circuit</source>
        <translation>Schaltung öffnen</translation>
    </message>
    <message>
        <source>Opened: %1</source>
        <translation>Geöffnet: %1</translation>
    </message>
    <message>
        <source>Each resistor and the source: R1=470, R2=1k, Vs=12. In place of Vs, a current or voltage measured: IT=25m, I2=5m or V3=4. With one of them and Vs, R3=? makes R3 the resistance to find.</source>
        <translation>Jeder Widerstand und die Quelle: R1=470, R2=1k, Vs=12. Statt Vs ein gemessener Strom oder eine gemessene Spannung: IT=25m, I2=5m oder V3=4. Mit einem davon und Vs macht R3=? R3 zum gesuchten Widerstand.</translation>
    </message>
</context>
<context>
    <name>ohmira::ProgressWindow</name>
    <message>
        <source>Status line: nothing new</source>
        <translation>Statuszeile: nichts Neues</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>Learner</source>
        <translation>Lernende(r)</translation>
    </message>
    <message>
        <source>your name, for your teacher</source>
        <translation>dein Name, für deine Lehrkraft</translation>
    </message>
    <message>
        <source>&amp;Learner:</source>
        <translation>&amp;Lernende(r):</translation>
    </message>
    <message>
        <source>Class Report...</source>
        <translation>Klassenbericht...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Working</source>
        <translation>In Arbeit</translation>
    </message>
    <message>
        <source>Each exercise</source>
        <translation>Jede Übung</translation>
    </message>
    <message>
        <source>Each exercise, from the first check of each problem</source>
        <translation>Jede Übung, nach der ersten Prüfung jeder Aufgabe</translation>
    </message>
    <message>
        <source>Weak spots</source>
        <translation>Schwachstellen</translation>
    </message>
    <message>
        <source>First-try scores over time</source>
        <translation>Ergebnisse beim ersten Versuch im Lauf der Zeit</translation>
    </message>
    <message>
        <source>Skills</source>
        <translation>Fähigkeiten</translation>
    </message>
    <message>
        <source>&amp;Practise</source>
        <translation>Ü&amp;ben</translation>
    </message>
    <message>
        <source>%1: %2, mastery</source>
        <translation>%1: %2, Beherrschung</translation>
    </message>
    <message>
        <source>Due for review</source>
        <translation>Zur Wiederholung fällig</translation>
    </message>
    <message>
        <source>Review from %1</source>
        <translation>Wiederholen ab %1</translation>
    </message>
    <message>
        <source>Practise next: %1</source>
        <translation>Als Nächstes üben: %1</translation>
    </message>
    <message>
        <source>Export CSV...</source>
        <translation>CSV exportieren...</translation>
    </message>
    <message>
        <source>Save Report as PDF...</source>
        <translation>Bericht als PDF speichern...</translation>
    </message>
    <message>
        <source>Clear History...</source>
        <translation>Verlauf löschen...</translation>
    </message>
    <message>
        <source>Reading the history...</source>
        <translation>Der Verlauf wird gelesen...</translation>
    </message>
    <message>
        <source>Your checks are not being kept.</source>
        <translation>Deine Prüfungen werden nicht gespeichert.</translation>
    </message>
    <message>
        <source>Your checks are not being kept: %1</source>
        <translation>Deine Prüfungen werden nicht gespeichert: %1</translation>
    </message>
    <message>
        <source>New checks cannot be kept just now: %1</source>
        <translation>Neue Prüfungen können gerade nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>%1: %2 problems, mean first try %3, best %4</source>
        <translation>%1: %2 Aufgaben, im Mittel beim ersten Versuch %3, beste %4</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>CSV exportieren</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>Exporting the history to %1...</source>
        <translation>Der Verlauf wird nach %1 exportiert...</translation>
    </message>
    <message>
        <source>it could not be written</source>
        <translation>sie konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <source>The history could not be exported to %1: %2</source>
        <translation>Der Verlauf konnte nicht nach %1 exportiert werden: %2</translation>
    </message>
    <message>
        <source>%1 exported to %2</source>
        <translation>%1 nach %2 exportiert</translation>
    </message>
    <message>
        <source>Save Report as PDF</source>
        <translation>Bericht als PDF speichern</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <source>Saving the report as %1...</source>
        <translation>Der Bericht wird als %1 gespeichert...</translation>
    </message>
    <message>
        <source>The report could not be saved: %1</source>
        <translation>Der Bericht konnte nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>Report saved as %1</source>
        <translation>Bericht als %1 gespeichert</translation>
    </message>
    <message>
        <source>Clear the history of %1? The file is moved aside, not deleted, and an empty history starts.</source>
        <translation>Den Verlauf von %1 löschen? Die Datei wird beiseitegelegt, nicht gelöscht, und ein leerer Verlauf beginnt.</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Verlauf löschen</translation>
    </message>
    <message>
        <source>The history could not be cleared.</source>
        <translation>Der Verlauf konnte nicht gelöscht werden.</translation>
    </message>
    <message>
        <source>The history could not be cleared: %1</source>
        <translation>Der Verlauf konnte nicht gelöscht werden: %1</translation>
    </message>
    <message>
        <source>The old history is kept as %1</source>
        <translation>Der alte Verlauf ist als %1 aufbewahrt</translation>
    </message>
</context>
<context>
    <name>ohmira::TextSizeItems</name>
    <message>
        <source>Lar&amp;ger Text</source>
        <translation>Größere Schr&amp;ift</translation>
    </message>
    <message>
        <source>S&amp;maller Text</source>
        <translation>K&amp;leinere Schrift</translation>
    </message>
    <message>
        <source>Normal Text S&amp;ize</source>
        <translation>N&amp;ormale Schriftgröße</translation>
    </message>
    <message>
        <source>Text size %1 percent</source>
        <translation>Schriftgröße %1 Prozent</translation>
    </message>
</context>
<context>
    <name>ohmira::ThanksWindow</name>
    <message>
        <source>Thanks!</source>
        <translation>Danke!</translation>
    </message>
    <message>
        <source>Good-Bye</source>
        <translation>Tschüss</translation>
    </message>
    <message>
        <source>Thank You For Using Ohmira!</source>
        <translation>Danke, dass du Ohmira benutzt hast!</translation>
    </message>
</context>
<context>
    <name>Calculator</name>
    <message>
        <source>Calculator</source>
        <translation>Taschenrechner</translation>
    </message>
    <message>
        <source>Can&apos;t divide by zero</source>
        <translation>Durch null kann man nicht teilen</translation>
    </message>
    <message>
        <source>Number too large</source>
        <translation>Zahl zu groß</translation>
    </message>
</context>
<context>
    <name>Codes</name>
    <message>
        <source>Type an assignment code: ten letters and digits, such as {code}.</source>
        <translation>Gib einen Hausaufgabencode ein: zehn Buchstaben und Ziffern, zum Beispiel {code}.</translation>
    </message>
    <message>
        <source>This is a problem code, not an assignment code: open it with File, Open Problem by Code.</source>
        <translation>Das ist ein Aufgabencode, kein Hausaufgabencode: Öffne ihn mit Datei, Aufgabe mit Code öffnen.</translation>
    </message>
    <message>
        <source>An assignment code has 10 letters and digits, but this has {count}. Check that none is missing or extra.</source>
        <translation>Ein Hausaufgabencode hat 10 Buchstaben und Ziffern, dieser hat aber {count}. Prüfe, dass keins fehlt oder zu viel ist.</translation>
    </message>
    <message>
        <source>far more</source>
        <translation>weit mehr</translation>
    </message>
    <message>
        <source>This code is not for this version of Ohmira: it may come from a newer one.</source>
        <translation>Dieser Code ist nicht für diese Version von Ohmira: Er stammt vielleicht aus einer neueren.</translation>
    </message>
    <message>
        <source>An assignment code begins with the letter A. Check the first letter.</source>
        <translation>Ein Hausaufgabencode beginnt mit dem Buchstaben A. Prüfe den ersten Buchstaben.</translation>
    </message>
    <message>
        <source>A problem code never has the letter U in it. Check that letter.</source>
        <translation>Ein Aufgabencode enthält nie den Buchstaben U. Prüfe diesen Buchstaben.</translation>
    </message>
    <message>
        <source>&quot;{character}&quot; is never in a problem code: a code has only digits and letters.</source>
        <translation>„{character}“ kommt in keinem Aufgabencode vor: Ein Code hat nur Ziffern und Buchstaben.</translation>
    </message>
    <message>
        <source>An assignment code never has the letter U in it. Check that letter.</source>
        <translation>Ein Hausaufgabencode enthält nie den Buchstaben U. Prüfe diesen Buchstaben.</translation>
    </message>
    <message>
        <source>&quot;{character}&quot; is never in an assignment code: a code has only digits and letters.</source>
        <translation>„{character}“ kommt in keinem Hausaufgabencode vor: Ein Code hat nur Ziffern und Buchstaben.</translation>
    </message>
    <message>
        <source>A circuit code never has the letter U in it. Check that letter.</source>
        <translation>Ein Schaltungscode enthält nie den Buchstaben U. Prüfe diesen Buchstaben.</translation>
    </message>
    <message>
        <source>&quot;{character}&quot; is never in a circuit code: a code has only digits and letters.</source>
        <translation>„{character}“ kommt in keinem Schaltungscode vor: Ein Code hat nur Ziffern und Buchstaben.</translation>
    </message>
    <message>
        <source>This code has a mistake: a letter or digit is wrong, or two are swapped. Check it against the code you were given.</source>
        <translation>Dieser Code hat einen Fehler: Ein Buchstabe oder eine Ziffer ist falsch, oder zwei sind vertauscht. Vergleiche ihn mit dem Code, den du bekommen hast.</translation>
    </message>
    <message>
        <source>Type a problem code: nine letters and digits, such as {code}.</source>
        <translation>Gib einen Aufgabencode ein: neun Buchstaben und Ziffern, zum Beispiel {code}.</translation>
    </message>
    <message>
        <source>This is an assignment code, not a problem code: open it with File, Open Assignment.</source>
        <translation>Das ist ein Hausaufgabencode, kein Aufgabencode: Öffne ihn mit Datei, Hausaufgabe öffnen.</translation>
    </message>
    <message>
        <source>A problem code has 9 letters and digits, but this has {count}. Check that none is missing or extra.</source>
        <translation>Ein Aufgabencode hat 9 Buchstaben und Ziffern, dieser hat aber {count}. Prüfe, dass keins fehlt oder zu viel ist.</translation>
    </message>
</context>
<context>
    <name>Exercise</name>
    <message>
        <source>Own Circuit</source>
        <translation>Eigene Schaltung</translation>
    </message>
    <message>
        <source>The circuit: press Ctrl+Shift+P to hear the problem</source>
        <translation>Die Schaltung: Strg+Umschalt+P liest die Aufgabe vor</translation>
    </message>
    <message>
        <source>A source of {V1} drives R1 {R1} in series with the rest: R2 {R2} in parallel with the branch of R3 {R3} and R4 {R4} in series.</source>
        <translation>Eine Quelle von {V1} treibt R1 {R1} in Reihe mit dem Rest: R2 {R2} parallel zum Zweig aus R3 {R3} und R4 {R4} in Reihe.</translation>
    </message>
    <message>
        <source>R1, given resistance</source>
        <translation>R1, gegebener Widerstand</translation>
    </message>
    <message>
        <source>R2, given resistance</source>
        <translation>R2, gegebener Widerstand</translation>
    </message>
    <message>
        <source>R3, given resistance</source>
        <translation>R3, gegebener Widerstand</translation>
    </message>
    <message>
        <source>R4, given resistance</source>
        <translation>R4, gegebener Widerstand</translation>
    </message>
    <message>
        <source>V1, given source voltage</source>
        <translation>V1, gegebene Quellenspannung</translation>
    </message>
    <message>
        <source>RT Ohms</source>
        <translation>RT in Ω</translation>
    </message>
    <message>
        <source>VR1 Volts</source>
        <translation>VR1 in V</translation>
    </message>
    <message>
        <source>VR2 Volts</source>
        <translation>VR2 in V</translation>
    </message>
    <message>
        <source>VR3 Volts</source>
        <translation>VR3 in V</translation>
    </message>
    <message>
        <source>VR4 Volts</source>
        <translation>VR4 in V</translation>
    </message>
    <message>
        <source>It Amps</source>
        <translation>It in A</translation>
    </message>
    <message>
        <source>IR1 Amps</source>
        <translation>IR1 in A</translation>
    </message>
    <message>
        <source>IR2 Amps</source>
        <translation>IR2 in A</translation>
    </message>
    <message>
        <source>IR3 Amps</source>
        <translation>IR3 in A</translation>
    </message>
    <message>
        <source>IR4 Amps</source>
        <translation>IR4 in A</translation>
    </message>
    <message>
        <source>Pt Watts</source>
        <translation>Pt in W</translation>
    </message>
    <message>
        <source>PR1 Watts</source>
        <translation>PR1 in W</translation>
    </message>
    <message>
        <source>PR2 Watts</source>
        <translation>PR2 in W</translation>
    </message>
    <message>
        <source>PR3 Watts</source>
        <translation>PR3 in W</translation>
    </message>
    <message>
        <source>PR4 Watts</source>
        <translation>PR4 in W</translation>
    </message>
    <message>
        <source>Check Answers</source>
        <translation>Antworten prüfen</translation>
    </message>
    <message>
        <source>Another Problem</source>
        <translation>Neue Aufgabe</translation>
    </message>
    <message>
        <source>Main Menu</source>
        <translation>Hauptmenü</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Rechner</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Instructions:  Solve the circuit above, and enter your answers in the boxes.  When you&apos;re done, click on <byte value="xd"/>
&quot;Check Answers&quot;.  Correct answers will be highlighted in green, and incorrect answers in red.<byte value="xd"/>
</source>
        <translation>Anleitung: Berechne die Schaltung oben und trage deine Antworten in die Felder ein. Wenn du fertig bist, klicke auf „Antworten prüfen“. Richtige Antworten werden grün markiert, falsche rot.</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Anleitung</translation>
    </message>
    <message>
        <source>Series-Parallel Circuit</source>
        <translation>Gemischte Schaltung</translation>
    </message>
    <message>
        <source>Marks every answer box and shows your score; key Ctrl+Return</source>
        <translation>Bewertet jedes Antwortfeld und zeigt dein Ergebnis; Taste Strg+Eingabe</translation>
    </message>
    <message>
        <source>Draws new values and clears every answer box</source>
        <translation>Wählt neue Werte und leert jedes Antwortfeld</translation>
    </message>
    <message>
        <source>Closes this exercise and opens the main menu</source>
        <translation>Schließt diese Übung und öffnet das Hauptmenü</translation>
    </message>
    <message>
        <source>Opens the calculator beside this exercise</source>
        <translation>Öffnet den Rechner neben dieser Übung</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>V1 Volts</source>
        <translation>V1 in V</translation>
    </message>
    <message>
        <source>V2 Volts</source>
        <translation>V2 in V</translation>
    </message>
    <message>
        <source>V3 Volts</source>
        <translation>V3 in V</translation>
    </message>
    <message>
        <source>V4 Volts</source>
        <translation>V4 in V</translation>
    </message>
    <message>
        <source>IT Amps</source>
        <translation>IT in A</translation>
    </message>
    <message>
        <source>I1 Amps</source>
        <translation>I1 in A</translation>
    </message>
    <message>
        <source> I2 Amps</source>
        <translation>I2 in A</translation>
    </message>
    <message>
        <source>I3 Amps</source>
        <translation>I3 in A</translation>
    </message>
    <message>
        <source>I4 Amps</source>
        <translation>I4 in A</translation>
    </message>
    <message>
        <source>PT Watts</source>
        <translation>PT in W</translation>
    </message>
    <message>
        <source>P1 Watts</source>
        <translation>P1 in W</translation>
    </message>
    <message>
        <source>P2 Watts</source>
        <translation>P2 in W</translation>
    </message>
    <message>
        <source>P3 Watts</source>
        <translation>P3 in W</translation>
    </message>
    <message>
        <source>P4 Watts</source>
        <translation>P4 in W</translation>
    </message>
    <message>
        <source> Return to    Main Menu</source>
        <translation>Zurück zum Hauptmenü</translation>
    </message>
    <message>
        <source>Return to Main Menu</source>
        <translation>Zurück zum Hauptmenü</translation>
    </message>
    <message>
        <source>Instructions:  Calculate the answers to the circuit and enter your response in the appropriate box.  When you&apos;re done, click on &quot;Check Answers.&quot;  Right answers will be highlighted in green, wrong ones in red.</source>
        <translation>Anleitung: Berechne die Größen der Schaltung und trage jede Antwort in das passende Feld ein. Wenn du fertig bist, klicke auf „Antworten prüfen“. Richtige Antworten werden grün markiert, falsche rot.</translation>
    </message>
    <message>
        <source>Calculations for a Parallel Circuit</source>
        <translation>Berechnungen an einer Parallelschaltung</translation>
    </message>
    <message>
        <source>R5, given resistance</source>
        <translation>R5, gegebener Widerstand</translation>
    </message>
    <message>
        <source>Do Another Problem</source>
        <translation>Eine neue Aufgabe</translation>
    </message>
    <message>
        <source>Instructions:  Make the necessary calculations, then enter the result in the appropriate box (For an explanation of variables, see Help.)  When you&apos;re done, click on &quot;Check Answers&quot;.  Correct answers will be highlighted in green; incorrect answers in red.<byte value="xd"/>
</source>
        <translation>Anleitung: Rechne die nötigen Größen aus und trage jedes Ergebnis in das passende Feld ein (was die Symbole bedeuten, steht in der Hilfe). Wenn du fertig bist, klicke auf „Antworten prüfen“. Richtige Antworten werden grün markiert, falsche rot.</translation>
    </message>
    <message>
        <source>   I     Amps</source>
        <translation>I in A</translation>
    </message>
    <message>
        <source>V1  Volts</source>
        <translation>V1 in V</translation>
    </message>
    <message>
        <source> I1  Amps</source>
        <translation>I1 in A</translation>
    </message>
    <message>
        <source>  V2   Volts</source>
        <translation>V2 in V</translation>
    </message>
    <message>
        <source>  I2  Amps</source>
        <translation>I2 in A</translation>
    </message>
    <message>
        <source>  V3  Volts</source>
        <translation>V3 in V</translation>
    </message>
    <message>
        <source>  I3  Amps</source>
        <translation>I3 in A</translation>
    </message>
    <message>
        <source>  V4  Volts</source>
        <translation>V4 in V</translation>
    </message>
    <message>
        <source>I4   Amps</source>
        <translation>I4 in A</translation>
    </message>
    <message>
        <source>V5  Volts</source>
        <translation>V5 in V</translation>
    </message>
    <message>
        <source>I5   Amps</source>
        <translation>I5 in A</translation>
    </message>
    <message>
        <source>  TP    Watts</source>
        <translation>TP in W</translation>
    </message>
    <message>
        <source>Calculations for a Series Circuit</source>
        <translation>Berechnungen an einer Reihenschaltung</translation>
    </message>
    <message>
        <source>R T ohms</source>
        <translation>R T Ohm</translation>
    </message>
    <message>
        <source>V R 1 volts</source>
        <translation>U R 1 Volt</translation>
    </message>
    <message>
        <source>V R 2 volts</source>
        <translation>U R 2 Volt</translation>
    </message>
    <message>
        <source>V R 3 volts</source>
        <translation>U R 3 Volt</translation>
    </message>
    <message>
        <source>V R 4 volts</source>
        <translation>U R 4 Volt</translation>
    </message>
    <message>
        <source>I T amps</source>
        <translation>I T Ampere</translation>
    </message>
    <message>
        <source>I R 1 amps</source>
        <translation>I R 1 Ampere</translation>
    </message>
    <message>
        <source>I R 2 amps</source>
        <translation>I R 2 Ampere</translation>
    </message>
    <message>
        <source>I R 3 amps</source>
        <translation>I R 3 Ampere</translation>
    </message>
    <message>
        <source>I R 4 amps</source>
        <translation>I R 4 Ampere</translation>
    </message>
    <message>
        <source>P T watts</source>
        <translation>P T Watt</translation>
    </message>
    <message>
        <source>P R 1 watts</source>
        <translation>P R 1 Watt</translation>
    </message>
    <message>
        <source>P R 2 watts</source>
        <translation>P R 2 Watt</translation>
    </message>
    <message>
        <source>P R 3 watts</source>
        <translation>P R 3 Watt</translation>
    </message>
    <message>
        <source>P R 4 watts</source>
        <translation>P R 4 Watt</translation>
    </message>
    <message>
        <source>{V1}{unit}: R1 {R1}, R2 {R2}, R3 {R3}, R4 {R4}.</source>
        <translation>{V1}{unit}: R1 {R1}, R2 {R2}, R3 {R3}, R4 {R4}.</translation>
    </message>
    <message>
        <source>V 1 volts</source>
        <translation>U 1 Volt</translation>
    </message>
    <message>
        <source>V 2 volts</source>
        <translation>U 2 Volt</translation>
    </message>
    <message>
        <source>V 3 volts</source>
        <translation>U 3 Volt</translation>
    </message>
    <message>
        <source>V 4 volts</source>
        <translation>U 4 Volt</translation>
    </message>
    <message>
        <source>I 1 amps</source>
        <translation>I 1 Ampere</translation>
    </message>
    <message>
        <source>I 2 amps</source>
        <translation>I 2 Ampere</translation>
    </message>
    <message>
        <source>I 3 amps</source>
        <translation>I 3 Ampere</translation>
    </message>
    <message>
        <source>I 4 amps</source>
        <translation>I 4 Ampere</translation>
    </message>
    <message>
        <source>P 1 watts</source>
        <translation>P 1 Watt</translation>
    </message>
    <message>
        <source>P 2 watts</source>
        <translation>P 2 Watt</translation>
    </message>
    <message>
        <source>P 3 watts</source>
        <translation>P 3 Watt</translation>
    </message>
    <message>
        <source>P 4 watts</source>
        <translation>P 4 Watt</translation>
    </message>
    <message>
        <source>{V1}{unit}: R1 {R1}, R2 {R2}, R3 {R3}, R4 {R4}, R5 {R5}.</source>
        <translation>{V1}{unit}: R1 {R1}, R2 {R2}, R3 {R3}, R4 {R4}, R5 {R5}.</translation>
    </message>
    <message>
        <source>I amps</source>
        <translation>I Ampere</translation>
    </message>
    <message>
        <source>V 5 volts</source>
        <translation>U 5 Volt</translation>
    </message>
    <message>
        <source>I 5 amps</source>
        <translation>I 5 Ampere</translation>
    </message>
    <message>
        <source>T P watts</source>
        <translation>T P Watt</translation>
    </message>
</context>
<context>
    <name>Hints</name>
    <message>
        <source>Read as {number}</source>
        <translation>Gelesen als {number}</translation>
    </message>
    <message>
        <source>No number: this box will be marked wrong</source>
        <translation>Keine Zahl: Dieses Feld wird als falsch bewertet</translation>
    </message>
    <message>
        <source>{quoted} is read as {number}: type {plain} or {exponent}</source>
        <translation>{quoted} wird als {number} gelesen: Gib {plain} oder {exponent} ein</translation>
    </message>
    <message>
        <source>{quoted} is read as {number}: type {plain}</source>
        <translation>{quoted} wird als {number} gelesen: Gib {plain} ein</translation>
    </message>
    <message>
        <source>{quoted} is read as {number}</source>
        <translation>{quoted} wird als {number} gelesen</translation>
    </message>
    <message>
        <source>An invisible character stands in the number: delete the box&apos;s text and type it again</source>
        <translation>In der Zahl steht ein unsichtbares Zeichen: Lösche den Text im Feld und gib ihn neu ein</translation>
    </message>
    <message>
        <source>An invisible character stands before the number: delete the box&apos;s text and type it again</source>
        <translation>Vor der Zahl steht ein unsichtbares Zeichen: Lösche den Text im Feld und gib ihn neu ein</translation>
    </message>
    <message>
        <source>A no-break space stands before the number: delete it</source>
        <translation>Vor der Zahl steht ein geschütztes Leerzeichen: Lösche es</translation>
    </message>
    <message>
        <source>{readAs}: leave out the thousands separators and use a full stop{meant}</source>
        <translation>{readAs}: Lass die Tausendertrennzeichen weg und nimm einen Punkt{meant}</translation>
    </message>
    <message>
        <source>{readAs}: leave out the thousands separators{meant}</source>
        <translation>{readAs}: Lass die Tausendertrennzeichen weg{meant}</translation>
    </message>
    <message>
        <source>{readAs}: leave out the thousands separator and use a full stop{meant}</source>
        <translation>{readAs}: Lass das Tausendertrennzeichen weg und nimm einen Punkt{meant}</translation>
    </message>
    <message>
        <source>{readAs}: leave out the thousands separator{meant}</source>
        <translation>{readAs}: Lass das Tausendertrennzeichen weg{meant}</translation>
    </message>
    <message>
        <source>{readAs}: leave out the comma{grouped}, or use a full stop for a decimal point{decimal}</source>
        <translation>{readAs}: Lass das Komma weg{grouped} oder nimm einen Punkt als Dezimaltrennzeichen{decimal}</translation>
    </message>
    <message>
        <source>{readAs}; for {meant}, leave out the separator</source>
        <translation>{readAs}; für {meant} lass das Trennzeichen weg</translation>
    </message>
    <message>
        <source>{readAs}: use a full stop{meant}</source>
        <translation>{readAs}: Nimm einen Punkt{meant}</translation>
    </message>
    <message>
        <source>{quoted} is too large to read: this box will be marked wrong</source>
        <translation>{quoted} ist zu groß zum Lesen: Dieses Feld wird als falsch bewertet</translation>
    </message>
    <message>
        <source>{quoted} is read as {number}: letters after the number are ignored</source>
        <translation>{quoted} wird als {number} gelesen: Buchstaben nach der Zahl zählen nicht</translation>
    </message>
    <message>
        <source>{quoted} is read as {number}: the rest is ignored</source>
        <translation>{quoted} wird als {number} gelesen: Der Rest zählt nicht</translation>
    </message>
    <message>
        <source>Colour from the last check: Right</source>
        <translation>Farbe der letzten Prüfung: Richtig</translation>
    </message>
    <message>
        <source>Colour from the last check: Wrong</source>
        <translation>Farbe der letzten Prüfung: Falsch</translation>
    </message>
    <message>
        <source>The voltage across a resistor is the current through it times its resistance.</source>
        <translation>Die Spannung an einem Widerstand ist die Stromstärke durch ihn mal sein Widerstand.</translation>
    </message>
    <message>
        <source>Nothing branches off in a series circuit, so the current through each resistor is the circuit&apos;s one current.</source>
        <translation>In einer Reihenschaltung zweigt nichts ab, also ist die Stromstärke durch jeden Widerstand die eine Stromstärke der Schaltung.</translation>
    </message>
    <message>
        <source>In a series circuit the resistances simply add up to the total resistance.</source>
        <translation>In einer Reihenschaltung werden die Widerstände einfach zum Gesamtwiderstand addiert.</translation>
    </message>
    <message>
        <source>In a series circuit the same current flows through every resistor.</source>
        <translation>In einer Reihenschaltung fließt durch jeden Widerstand derselbe Strom.</translation>
    </message>
    <message>
        <source>The power the source gives is its voltage times the current it drives.</source>
        <translation>Die Leistung der Quelle ist ihre Spannung mal die Stromstärke, die sie treibt.</translation>
    </message>
    <message>
        <source>In a parallel circuit every branch has the whole source voltage across it.</source>
        <translation>In einer Parallelschaltung liegt an jedem Zweig die ganze Quellenspannung.</translation>
    </message>
    <message>
        <source>Each branch current is the branch&apos;s voltage divided by its resistance.</source>
        <translation>Die Stromstärke in jedem Zweig ist die Spannung des Zweigs geteilt durch seinen Widerstand.</translation>
    </message>
    <message>
        <source>A resistor&apos;s power is the current through it times the voltage across it; in parallel that voltage is the source voltage.</source>
        <translation>Die Leistung eines Widerstands ist die Stromstärke durch ihn mal die Spannung an ihm; parallel ist diese Spannung die Quellenspannung.</translation>
    </message>
    <message>
        <source>In parallel the total resistance is less than the smallest resistance: add 1/R for each resistor, then divide 1 by the sum.</source>
        <translation>Parallel ist der Gesamtwiderstand kleiner als der kleinste Widerstand: Addiere 1/R für jeden Widerstand, dann teile 1 durch die Summe.</translation>
    </message>
    <message>
        <source>The current from the source splits between the branches: the total current is all the branch currents added up.</source>
        <translation>Der Strom aus der Quelle teilt sich auf die Zweige auf: Die Gesamtstromstärke ist die Summe aller Stromstärken der Zweige.</translation>
    </message>
    <message>
        <source>The total power is the total current times the source voltage.</source>
        <translation>Die Gesamtleistung ist die Gesamtstromstärke mal die Quellenspannung.</translation>
    </message>
    <message>
        <source>A resistor&apos;s power is the voltage across it times the current through it.</source>
        <translation>Die Leistung eines Widerstands ist die Spannung an ihm mal die Stromstärke durch ihn.</translation>
    </message>
    <message>
        <source>First take R2 in parallel with the branch R3 + R4 (Rp), then add R1, which is in series with them.</source>
        <translation>Nimm zuerst R2 parallel zum Zweig R3 + R4 (Rp), dann addiere R1, der mit ihnen in Reihe liegt.</translation>
    </message>
    <message>
        <source>The source drives the total current through the total resistance: current is voltage divided by resistance.</source>
        <translation>Die Quelle treibt die Gesamtstromstärke durch den Gesamtwiderstand: Stromstärke ist Spannung geteilt durch Widerstand.</translation>
    </message>
    <message>
        <source>The total power is the source voltage times the total current.</source>
        <translation>Die Gesamtleistung ist die Quellenspannung mal die Gesamtstromstärke.</translation>
    </message>
    <message>
        <source>R1 is in series with the source: the whole current from the source flows through it.</source>
        <translation>R1 liegt in Reihe mit der Quelle: Der ganze Strom aus der Quelle fließt durch ihn.</translation>
    </message>
    <message>
        <source>R2 and the branch R3 + R4 are in parallel, so they have the same voltage: the total current times their combined resistance Rp, or what R1 leaves of the source voltage.</source>
        <translation>R2 und der Zweig R3 + R4 liegen parallel, also haben sie dieselbe Spannung: die Gesamtstromstärke mal ihr gemeinsamer Widerstand Rp, oder was R1 von der Quellenspannung übrig lässt.</translation>
    </message>
    <message>
        <source>R2&apos;s current is the voltage across it divided by its resistance.</source>
        <translation>Die Stromstärke durch R2 ist die Spannung an ihm geteilt durch seinen Widerstand.</translation>
    </message>
    <message>
        <source>The total current splits between R2 and the branch R3 + R4: the branch&apos;s current is the branch voltage divided by the branch&apos;s resistance, R3 + R4.</source>
        <translation>Die Gesamtstromstärke teilt sich auf R2 und den Zweig R3 + R4 auf: Die Stromstärke im Zweig ist die Spannung des Zweigs geteilt durch seinen Widerstand, R3 + R4.</translation>
    </message>
    <message>
        <source>R3 and R4 are in series in one branch: the same current flows through both.</source>
        <translation>R3 und R4 liegen in einem Zweig in Reihe: Durch beide fließt derselbe Strom.</translation>
    </message>
    <message>
        <source>{formula}: the voltage given for the source</source>
        <translation>{formula}: die für die Quelle gegebene Spannung</translation>
    </message>
    <message>
        <source>{formula}, where {result}</source>
        <translation>{formula}, wobei {result}</translation>
    </message>
    <message>
        <source>{formula}, or {other}</source>
        <translation>{formula}, oder {other}</translation>
    </message>
</context>
<context>
    <name>ProgressTexts</name>
    <message>
        <source>box %1</source>
        <translation>Feld %1</translation>
    </message>
    <message>
        <source>%1, %2: right at the first try in %3 of %4</source>
        <translation>%1, %2: beim ersten Versuch richtig in %3 von %4</translation>
    </message>
    <message>
        <source>Problems done</source>
        <translation>Gelöste Aufgaben</translation>
    </message>
    <message>
        <source>Mean first try</source>
        <translation>Mittel erster Versuch</translation>
    </message>
    <message>
        <source>Mean of the last ten first tries</source>
        <translation>Mittel der letzten zehn ersten Versuche</translation>
    </message>
    <message>
        <source>Best first try</source>
        <translation>Bester erster Versuch</translation>
    </message>
    <message>
        <source>1 check</source>
        <translation>1 Prüfung</translation>
    </message>
    <message>
        <source>%1 checks</source>
        <translation>%1 Prüfungen</translation>
    </message>
    <message>
        <source>Each point is the first try at one problem.</source>
        <translation>Jeder Punkt ist der erste Versuch an einer Aufgabe.</translation>
    </message>
    <message>
        <source>Each point is the mean of the first tries at %1 problems in a row.</source>
        <translation>Jeder Punkt ist der Mittelwert der ersten Versuche an %1 Aufgaben hintereinander.</translation>
    </message>
    <message>
        <source>%1 for the series circuit</source>
        <translation>%1 für die Reihenschaltung</translation>
    </message>
    <message>
        <source>%1 for the parallel circuit</source>
        <translation>%1 für die Parallelschaltung</translation>
    </message>
    <message>
        <source>%1 for the series-parallel circuit</source>
        <translation>%1 für die gemischte Schaltung</translation>
    </message>
    <message>
        <source>Each point is the mean of the first tries at several problems in a row: %1.</source>
        <translation>Jeder Punkt ist der Mittelwert der ersten Versuche an mehreren Aufgaben hintereinander: %1.</translation>
    </message>
    <message>
        <source>No checks yet. Every &quot;Check Answers&quot; in an exercise is kept here: once you have checked a problem, its score shows in the summary and on a chart.</source>
        <translation>Noch keine Prüfungen. Jedes „Antworten prüfen“ in einer Übung wird hier gespeichert: Sobald du eine Aufgabe geprüft hast, steht ihr Ergebnis in der Übersicht und in einem Diagramm.</translation>
    </message>
    <message>
        <source>No weak spots yet: a quantity is weighed here once you have answered it at the first try of three problems.</source>
        <translation>Noch keine Schwachstellen: Eine Größe wird hier bewertet, sobald du sie beim ersten Versuch von drei Aufgaben beantwortet hast.</translation>
    </message>
    <message>
        <source>%1 (series): right at the first try in %2 of %3</source>
        <translation>%1 (Reihenschaltung): beim ersten Versuch richtig in %2 von %3</translation>
    </message>
    <message>
        <source>%1 (parallel): right at the first try in %2 of %3</source>
        <translation>%1 (Parallelschaltung): beim ersten Versuch richtig in %2 von %3</translation>
    </message>
    <message>
        <source>%1 (series-parallel): right at the first try in %2 of %3</source>
        <translation>%1 (gemischte Schaltung): beim ersten Versuch richtig in %2 von %3</translation>
    </message>
    <message>
        <source>%1: %2 of %3 series problem</source>
        <translation>%1: %2 von %3 Aufgabe zur Reihenschaltung</translation>
    </message>
    <message>
        <source>%1: %2 of %3 series problems</source>
        <translation>%1: %2 von %3 Aufgaben zur Reihenschaltung</translation>
    </message>
    <message>
        <source>%1: %2 of %3 parallel problem</source>
        <translation>%1: %2 von %3 Aufgabe zur Parallelschaltung</translation>
    </message>
    <message>
        <source>%1: %2 of %3 parallel problems</source>
        <translation>%1: %2 von %3 Aufgaben zur Parallelschaltung</translation>
    </message>
    <message>
        <source>%1: %2 of %3 series-parallel problem</source>
        <translation>%1: %2 von %3 Aufgabe zur gemischten Schaltung</translation>
    </message>
    <message>
        <source>%1: %2 of %3 series-parallel problems</source>
        <translation>%1: %2 von %3 Aufgaben zur gemischten Schaltung</translation>
    </message>
    <message>
        <source>series</source>
        <translation>Reihenschaltung</translation>
    </message>
    <message>
        <source>parallel</source>
        <translation>Parallelschaltung</translation>
    </message>
    <message>
        <source>series-parallel</source>
        <translation>Gemischte Schaltung</translation>
    </message>
    <message>
        <source>%1 first try: %2 percent over 1 problem</source>
        <translation>%1 erster Versuch: %2 Prozent in 1 Aufgabe</translation>
    </message>
    <message>
        <source>%1 first tries stayed at %2 percent over %3 problems</source>
        <translation>%1: erste Versuche blieben bei %2 Prozent in %3 Aufgaben</translation>
    </message>
    <message>
        <source>%1 first tries rose from %2 to %3 percent over %4 problems</source>
        <translation>%1: erste Versuche stiegen von %2 auf %3 Prozent in %4 Aufgaben</translation>
    </message>
    <message>
        <source>%1 first tries fell from %2 to %3 percent over %4 problems</source>
        <translation>%1: erste Versuche fielen von %2 auf %3 Prozent in %4 Aufgaben</translation>
    </message>
    <message>
        <source>First-try score</source>
        <translation>Ergebnis beim ersten Versuch</translation>
    </message>
    <message>
        <source>Checked</source>
        <translation>Geprüft</translation>
    </message>
    <message>
        <source>Ohmira: progress report</source>
        <translation>Ohmira: Fortschrittsbericht</translation>
    </message>
    <message>
        <source>Learner: %1</source>
        <translation>Lernende(r): %1</translation>
    </message>
    <message>
        <source>Made %1 (UTC). %2 of %3.</source>
        <translation>Erstellt %1 (UTC). %2 von %3.</translation>
    </message>
    <message>
        <source>1 problem</source>
        <translation>1 Aufgabe</translation>
    </message>
    <message>
        <source>%1 problems</source>
        <translation>%1 Aufgaben</translation>
    </message>
    <message>
        <source>Each exercise, from the first check of each problem</source>
        <translation>Jede Übung, nach der ersten Prüfung jeder Aufgabe</translation>
    </message>
    <message>
        <source>Exercise</source>
        <translation>Übung</translation>
    </message>
    <message>
        <source>Weak spots</source>
        <translation>Schwachstellen</translation>
    </message>
    <message>
        <source>First-try scores over time</source>
        <translation>Ergebnisse beim ersten Versuch im Lauf der Zeit</translation>
    </message>
    <message>
        <source>%1 cannot be written as PDF</source>
        <translation>%1 kann nicht als PDF geschrieben werden</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>Score</name>
    <message>
        <source>Your Final Score is {score}</source>
        <translation>Dein Ergebnis: {score}</translation>
    </message>
</context>
<context>
    <name>ohmira::ClassReportWindow</name>
    <message>
        <source>Class Report</source>
        <translation>Klassenbericht</translation>
    </message>
    <message>
        <source>The learners&apos; exported CSV &amp;files (their checks, and their answers too if you have them) and hand-ins:</source>
        <translation>Die exportierten CSV-&amp;Dateien der Lernenden (ihre Prüfungen und, falls vorhanden, auch ihre Antworten) und Abgaben:</translation>
    </message>
    <message>
        <source>&amp;Add Files...</source>
        <translation>Dateien &amp;hinzufügen...</translation>
    </message>
    <message>
        <source>&amp;Remove All</source>
        <translation>Alle &amp;entfernen</translation>
    </message>
    <message>
        <source>&amp;Save Report...</source>
        <translation>Bericht &amp;speichern...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Learners&apos; Files</source>
        <translation>Dateien der Lernenden</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>Add the learners&apos; files first.</source>
        <translation>Füge zuerst die Dateien der Lernenden hinzu.</translation>
    </message>
    <message>
        <source>Save Class Report</source>
        <translation>Klassenbericht speichern</translation>
    </message>
    <message>
        <source>PDF files (*.pdf);;CSV files (*.csv)</source>
        <translation>PDF-Dateien (*.pdf);;CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>. Nothing was written.</source>
        <translation>. Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>Reading %1 files...</source>
        <translation>%1 Dateien werden gelesen...</translation>
    </message>
    <message>
        <source>Saved the report on %1 learners to %2.</source>
        <translation>Der Bericht über %1 Lernende wurde in %2 gespeichert.</translation>
    </message>
</context>
<context>
    <name>ohmira::OpenCodeWindow</name>
    <message>
        <source>Open Problem by Code</source>
        <translation>Aufgabe mit Code öffnen</translation>
    </message>
    <message>
        <source>&amp;Type the problem code you were given:</source>
        <translation>Gib den &amp;Code der Aufgabe ein, den du bekommen hast:</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Öffnen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>ohmira::WorkedSolutionWindow</name>
    <message>
        <source>nothing typed</source>
        <translation>nichts eingegeben</translation>
    </message>
    <message>
        <source>Worked Solution</source>
        <translation>Lösungsweg</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Worked solution</source>
        <translation>Lösungsweg</translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>Schritte</translation>
    </message>
    <message>
        <source>Each answer box in working order: the arrow keys go from step to step, Escape closes</source>
        <translation>Jedes Antwortfeld in der Reihenfolge des Rechnens: Die Pfeiltasten gehen von Schritt zu Schritt, Esc schließt</translation>
    </message>
    <message>
        <source>Closes the worked solution; so does Escape</source>
        <translation>Schließt den Lösungsweg; das tut auch Esc</translation>
    </message>
    <message>
        <source>Start here</source>
        <translation>Fang hier an</translation>
    </message>
    <message>
        <source>Check your answers first.</source>
        <translation>Prüfe zuerst deine Antworten.</translation>
    </message>
    <message>
        <source>Problem code: %1 · Level: %2</source>
        <translation>Code der Aufgabe: %1 · Stufe: %2</translation>
    </message>
    <message>
        <source>Given:</source>
        <translation>Gegeben:</translation>
    </message>
    <message>
        <source>%1 — your %2: %3</source>
        <translation>%1 — deine Antwort %2: %3</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Richtig</translation>
    </message>
    <message>
        <source>Your answer: %1 %2</source>
        <translation>Deine Antwort: %1 %2</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Falsch</translation>
    </message>
    <message>
        <source>%1: %2, %3 (start here)</source>
        <translation>%1: %2, %3 (fang hier an)</translation>
    </message>
    <message>
        <source>%1: %2, %3</source>
        <translation>%1: %2, %3</translation>
    </message>
    <message>
        <source>Start here.</source>
        <translation>Fang hier an.</translation>
    </message>
    <message>
        <source>%1, %2: %3.</source>
        <translation>%1, %2: %3.</translation>
    </message>
    <message>
        <source>Your answer: %1.</source>
        <translation>Deine Antwort: %1.</translation>
    </message>
    <message>
        <source>Circuit: %1 · Code: %2</source>
        <translation>Schaltung: %1 · Code: %2</translation>
    </message>
</context>
<context>
    <name>ohmira::WorksheetsWindow</name>
    <message>
        <source>Print Worksheets</source>
        <translation>Arbeitsblätter drucken</translation>
    </message>
    <message>
        <source>&amp;Exercise:</source>
        <translation>Ü&amp;bung:</translation>
    </message>
    <message>
        <source>&amp;Count of learners:</source>
        <translation>&amp;Anzahl der Lernenden:</translation>
    </message>
    <message>
        <source>Problems on each shee&amp;t:</source>
        <translation>Aufgaben pro Bla&amp;tt:</translation>
    </message>
    <message>
        <source>new problems each time</source>
        <translation>jedes Mal neue Aufgaben</translation>
    </message>
    <message>
        <source>Same problems &amp;again from seed:</source>
        <translation>Dieselben Aufgaben &amp;wieder aus Startwert:</translation>
    </message>
    <message>
        <source>&amp;Level:</source>
        <translation>&amp;Stufe:</translation>
    </message>
    <message>
        <source>none: no names printed</source>
        <translation>keine: es werden keine Namen gedruckt</translation>
    </message>
    <message>
        <source>Class list file (one &amp;name a line):</source>
        <translation>Klassenliste (ein &amp;Name pro Zeile):</translation>
    </message>
    <message>
        <source>Pape&amp;r:</source>
        <translation>Pap&amp;ier:</translation>
    </message>
    <message>
        <source>Worksheet with the &amp;answer key</source>
        <translation>Arbeitsblatt mit &amp;Lösungen</translation>
    </message>
    <message>
        <source>&amp;Save Worksheet...</source>
        <translation>Arbeitsblatt s&amp;peichern...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Drucken...</translation>
    </message>
    <message>
        <source>Save &amp;Quiz File...</source>
        <translation>&amp;Quiz-Datei speichern...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>The seed must be a whole number, such as 2026.</source>
        <translation>Der Startwert muss eine ganze Zahl sein, zum Beispiel 2026.</translation>
    </message>
    <message>
        <source>Ohmira worksheet</source>
        <translation>Ohmira-Arbeitsblatt</translation>
    </message>
    <message>
        <source>Save Quiz File</source>
        <translation>Quiz-Datei speichern</translation>
    </message>
    <message>
        <source>Save Worksheet</source>
        <translation>Arbeitsblatt speichern</translation>
    </message>
    <message>
        <source>Moodle XML files (*.xml)</source>
        <translation>Moodle-XML-Dateien (*.xml)</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <source>Printing to %1...</source>
        <translation>Drucken auf %1...</translation>
    </message>
    <message>
        <source>Writing %1...</source>
        <translation>%1 wird geschrieben...</translation>
    </message>
    <message>
        <source>. Nothing was written.</source>
        <translation>. Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>Printing to %1 failed.</source>
        <translation>Das Drucken auf %1 ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Printed %1 problems on %2.</source>
        <translation>%1 Aufgaben auf %2 gedruckt.</translation>
    </message>
    <message>
        <source>Saved %1 problems to %2.</source>
        <translation>%1 Aufgaben in %2 gespeichert.</translation>
    </message>
</context>
<context>
    <name>Own circuits</name>
    <message>
        <source>{circuit}. Given: {values}.</source>
        <translation>{circuit}. Gegeben: {values}.</translation>
    </message>
    <message>
        <source>{problem} Find {resistor}.</source>
        <translation>{problem} Gesucht: {resistor}.</translation>
    </message>
    <message>
        <source>Work from the inside out: find each group&apos;s resistance, the innermost first. In series resistances add up; in parallel add 1/R for each part, then divide 1 by the sum.</source>
        <translation>Arbeite von innen nach außen: Finde den Widerstand jeder Gruppe, die innerste zuerst. In Reihe addieren sich die Widerstände; parallel addierst du 1/R für jeden Teil und teilst dann 1 durch die Summe.</translation>
    </message>
    <message>
        <source>A resistance to find is its voltage divided by the current through it.</source>
        <translation>Ein gesuchter Widerstand ist seine Spannung geteilt durch die Stromstärke durch ihn.</translation>
    </message>
    <message>
        <source>The current from the source is the source voltage divided by the total resistance.</source>
        <translation>Die Stromstärke aus der Quelle ist die Quellenspannung geteilt durch den Gesamtwiderstand.</translation>
    </message>
    <message>
        <source>The current through a part is the voltage across it divided by its resistance; in series every part carries the same current.</source>
        <translation>Die Stromstärke durch einen Teil ist die Spannung an ihm geteilt durch seinen Widerstand; in Reihe fließt durch jeden Teil dieselbe Stromstärke.</translation>
    </message>
    <message>
        <source>The source voltage is the total current times the total resistance.</source>
        <translation>Die Quellenspannung ist die Gesamtstromstärke mal den Gesamtwiderstand.</translation>
    </message>
    <message>
        <source>The voltage across a part is the current through it times its resistance; in parallel every branch has the same voltage.</source>
        <translation>Die Spannung an einem Teil ist die Stromstärke durch ihn mal seinen Widerstand; parallel hat jeder Zweig dieselbe Spannung.</translation>
    </message>
    <message>
        <source>A power is the voltage across a part times the current through it.</source>
        <translation>Eine Leistung ist die Spannung an einem Teil mal die Stromstärke durch ihn.</translation>
    </message>
    <message>
        <source>{list} and {part}</source>
        <translation>{list} und {part}</translation>
    </message>
    <message>
        <source>{list}, {part}</source>
        <translation>{list}, {part}</translation>
    </message>
    <message>
        <source>{list}, and {part}</source>
        <translation>{list} sowie {part}</translation>
    </message>
    <message>
        <source>a parallel group of {parts}</source>
        <translation>Parallelgruppe aus {parts}</translation>
    </message>
    <message>
        <source>a branch of {parts} in series</source>
        <translation>Zweig aus {parts} in Reihe</translation>
    </message>
    <message>
        <source>{first} in series with {second}</source>
        <translation>{first} in Reihe mit {second}</translation>
    </message>
    <message>
        <source>{circuit}, then {part}</source>
        <translation>{circuit}, dann {part}</translation>
    </message>
    <message>
        <source>the whole circuit</source>
        <translation>der ganzen Schaltung</translation>
    </message>
    <message>
        <source>{resistor} added in series with {part}</source>
        <translation>{resistor} hinzugefügt, in Reihe mit {part}</translation>
    </message>
    <message>
        <source>{resistor} added in parallel with {part}</source>
        <translation>{resistor} hinzugefügt, parallel zu {part}</translation>
    </message>
    <message>
        <source>{resistor} removed</source>
        <translation>{resistor} entfernt</translation>
    </message>
    <message>
        <source>resistance of {part}</source>
        <translation>Widerstand von {part}</translation>
    </message>
    <message>
        <source>voltage across {part}</source>
        <translation>Spannung an {part}</translation>
    </message>
    <message>
        <source>current through {part}</source>
        <translation>Stromstärke durch {part}</translation>
    </message>
    <message>
        <source>power in {part}</source>
        <translation>Leistung in {part}</translation>
    </message>
    <message>
        <source>type a circuit, such as R1 + (R2 | R3)</source>
        <translation>gib eine Schaltung ein, etwa R1 + (R2 | R3)</translation>
    </message>
    <message>
        <source>&quot;{name}&quot; at character {at} is not part of a circuit: use R1 to R8, + for series, | for parallel and brackets</source>
        <translation>„{name}“ an Stelle {at} gehört zu keiner Schaltung: nimm R1 bis R8, + für in Reihe, | für parallel und Klammern</translation>
    </message>
    <message>
        <source>&quot;{name}&quot; at character {at} is not a value of a circuit: use Vs, IT, R1 to R8, V1 to V8 or I1 to I8</source>
        <translation>„{name}“ an Stelle {at} ist kein Wert einer Schaltung: nimm Vs, IT, R1 bis R8, V1 bis V8 oder I1 bis I8</translation>
    </message>
    <message>
        <source>R at character {at} needs its number: R1 to R8</source>
        <translation>R an Stelle {at} braucht seine Nummer: R1 bis R8</translation>
    </message>
    <message>
        <source>{name} at character {at} is not one of the resistors R1 to R8</source>
        <translation>{name} an Stelle {at} ist keiner der Widerstände R1 bis R8</translation>
    </message>
    <message>
        <source>a resistor is missing before {name} at character {at}</source>
        <translation>vor {name} an Stelle {at} fehlt ein Widerstand</translation>
    </message>
    <message>
        <source>a resistor is missing after {name} at character {at}</source>
        <translation>nach {name} an Stelle {at} fehlt ein Widerstand</translation>
    </message>
    <message>
        <source>+ or | is missing before {name} at character {at}</source>
        <translation>vor {name} an Stelle {at} fehlt + oder |</translation>
    </message>
    <message>
        <source>() at character {at} holds no resistor</source>
        <translation>() an Stelle {at} enthält keinen Widerstand</translation>
    </message>
    <message>
        <source>the bracket ( at character {at} is never closed</source>
        <translation>die Klammer ( an Stelle {at} wird nie geschlossen</translation>
    </message>
    <message>
        <source>) at character {at} has no ( before it</source>
        <translation>) an Stelle {at} hat kein ( davor</translation>
    </message>
    <message>
        <source>{name} is named twice, at character {first} and at character {at}</source>
        <translation>{name} steht zweimal da, an Stelle {first} und an Stelle {at}</translation>
    </message>
    <message>
        <source>only one resistance can be found: {other} and {name} are both ?</source>
        <translation>nur ein Widerstand kann gesucht werden: {other} und {name} sind beide ?</translation>
    </message>
    <message>
        <source>give one measured value, not two: {other} and {name} at character {at}</source>
        <translation>gib einen Messwert an, nicht zwei: {other} und {name} an Stelle {at}</translation>
    </message>
    <message>
        <source>{name} is named twice at character {at}</source>
        <translation>{name} steht an Stelle {at} zum zweiten Mal da</translation>
    </message>
    <message>
        <source>more than eight resistors: {name} at character {at} is the ninth</source>
        <translation>mehr als acht Widerstände: {name} an Stelle {at} ist der neunte</translation>
    </message>
    <message>
        <source>a circuit needs at least two resistors</source>
        <translation>eine Schaltung braucht mindestens zwei Widerstände</translation>
    </message>
    <message>
        <source>{name} = {typed} at character {at} is not a number: type it as 470, 4.7k or 1M</source>
        <translation>{name} = {typed} an Stelle {at} ist keine Zahl: schreib sie wie 470, 4.7k oder 1M</translation>
    </message>
    <message>
        <source>{name} = {typed} at character {at} is not a number: type it as 12 or 2.5m</source>
        <translation>{name} = {typed} an Stelle {at} ist keine Zahl: schreib sie wie 12 oder 2.5m</translation>
    </message>
    <message>
        <source>{name} = {typed} at character {at}: a value must be more than 0</source>
        <translation>{name} = {typed} an Stelle {at}: ein Wert muss größer als 0 sein</translation>
    </message>
    <message>
        <source>{name} = {typed} at character {at} is more than 100 MΩ</source>
        <translation>{name} = {typed} an Stelle {at} ist mehr als 100 MΩ</translation>
    </message>
    <message>
        <source>{name} = {typed} at character {at} is more than 1000 A</source>
        <translation>{name} = {typed} an Stelle {at} ist mehr als 1000 A</translation>
    </message>
    <message>
        <source>{name} = {typed} at character {at} is more than 1000 V</source>
        <translation>{name} = {typed} an Stelle {at} ist mehr als 1000 V</translation>
    </message>
    <message>
        <source>{name} at character {at} is not in the circuit</source>
        <translation>{name} an Stelle {at} ist nicht in der Schaltung</translation>
    </message>
    <message>
        <source>{name} at character {at} needs a value, such as {example}</source>
        <translation>{name} an Stelle {at} braucht einen Wert, etwa {example}</translation>
    </message>
    <message>
        <source>{name} needs a value, or {name}=? to have it found</source>
        <translation>{name} braucht einen Wert, oder {name}=?, damit er gesucht wird</translation>
    </message>
    <message>
        <source>give the source voltage Vs, or in its place the total current IT or one resistor&apos;s voltage or current</source>
        <translation>gib die Quellenspannung Vs an, oder statt ihrer die Gesamtstromstärke IT oder die Spannung oder Stromstärke eines Widerstands</translation>
    </message>
    <message>
        <source>type a circuit first</source>
        <translation>gib zuerst eine Schaltung ein</translation>
    </message>
    <message>
        <source>{name} is to be found, but the circuit has no {name}</source>
        <translation>{name} soll gesucht werden, aber die Schaltung hat kein {name}</translation>
    </message>
    <message>
        <source>{name} is given, but the circuit has no {other}</source>
        <translation>{name} ist gegeben, aber die Schaltung hat kein {other}</translation>
    </message>
    <message>
        <source>{name} has a value, but the circuit has no {name}</source>
        <translation>{name} hat einen Wert, aber die Schaltung hat kein {name}</translation>
    </message>
    <message>
        <source>give the source voltage Vs or {name}, not both: one of them sets all the others</source>
        <translation>gib die Quellenspannung Vs oder {name} an, nicht beide: eins von beiden legt alle anderen fest</translation>
    </message>
    <message>
        <source>to find {name}, give the source voltage Vs and one measured value: IT, or one resistor&apos;s voltage or current</source>
        <translation>um {name} zu finden, gib die Quellenspannung Vs und einen Messwert an: IT, oder die Spannung oder Stromstärke eines Widerstands</translation>
    </message>
    <message>
        <source>{name} does not change with {other}, so it cannot tell {other}</source>
        <translation>{name} ändert sich nicht mit {other}, also verrät es {other} nicht</translation>
    </message>
    <message>
        <source>from {name} the rest does not follow one formula at a time: give another value</source>
        <translation>aus {name} folgt der Rest nicht Formel für Formel: gib einen anderen Wert an</translation>
    </message>
    <message>
        <source>from {name} and Vs the rest does not follow one formula at a time: give another value</source>
        <translation>aus {name} und Vs folgt der Rest nicht Formel für Formel: gib einen anderen Wert an</translation>
    </message>
    <message>
        <source>these values give {name} = {value}, and no circuit has that: check the given values</source>
        <translation>diese Werte ergeben {name} = {value}, und das hat keine Schaltung: prüfe die gegebenen Werte</translation>
    </message>
    <message>
        <source>these values need a source of {value}, more than 1000 V</source>
        <translation>diese Werte brauchen eine Quelle von {value}, mehr als 1000 V</translation>
    </message>
    <message>
        <source>these values give {name} = {value}, more than 100 MΩ</source>
        <translation>diese Werte ergeben {name} = {value}, mehr als 100 MΩ</translation>
    </message>
    <message>
        <source>no values of this level give round answers in this circuit: turn round answers off or choose another level</source>
        <translation>keine Werte dieser Stufe ergeben in dieser Schaltung runde Ergebnisse: schalte runde Ergebnisse aus oder wähle eine andere Stufe</translation>
    </message>
    <message>
        <source>ask at least one box</source>
        <translation>frag mindestens ein Feld ab</translation>
    </message>
    <message>
        <source>This is far too long for a circuit code.</source>
        <translation>Das ist viel zu lang für einen Schaltungscode.</translation>
    </message>
    <message>
        <source>Type a circuit code: letters and digits beginning with C.</source>
        <translation>Gib einen Schaltungscode ein: Buchstaben und Ziffern, beginnend mit C.</translation>
    </message>
    <message>
        <source>This is a problem code, not a circuit code: open it with File, Open Problem by Code.</source>
        <translation>Das ist ein Aufgabencode, kein Schaltungscode: öffne ihn mit Datei, Aufgabe mit Code öffnen.</translation>
    </message>
    <message>
        <source>This is an assignment code, not a circuit code: open it with File, Open Assignment.</source>
        <translation>Das ist ein Hausaufgabencode, kein Schaltungscode: öffne ihn mit Datei, Hausaufgabe öffnen.</translation>
    </message>
    <message>
        <source>A circuit code begins with the letter C. Check the first letter.</source>
        <translation>Ein Schaltungscode beginnt mit dem Buchstaben C. Prüfe den ersten Buchstaben.</translation>
    </message>
    <message>
        <source>This code is not for this version of Ohmira: it may come from a newer one.</source>
        <translation>Dieser Code ist nicht für diese Version von Ohmira: Er stammt vielleicht aus einer neueren.</translation>
    </message>
    <message>
        <source>This file is too large for a circuit file (more than 16 KB).</source>
        <translation>Diese Datei ist zu groß für eine Schaltungsdatei (mehr als 16 KB).</translation>
    </message>
    <message>
        <source>This is not a circuit file: it holds characters that are not text.</source>
        <translation>Das ist keine Schaltungsdatei: sie enthält Zeichen, die kein Text sind.</translation>
    </message>
    <message>
        <source>Line {line}: {fault}</source>
        <translation>Zeile {line}: {fault}</translation>
    </message>
    <message>
        <source>This is not a circuit file: it does not begin with &quot;{header}&quot;.</source>
        <translation>Das ist keine Schaltungsdatei: sie beginnt nicht mit „{header}“.</translation>
    </message>
    <message>
        <source>a line holds a key, a colon and its value, such as circuit: R1 + R2</source>
        <translation>eine Zeile enthält einen Schlüssel, einen Doppelpunkt und seinen Wert, etwa circuit: R1 + R2</translation>
    </message>
    <message>
        <source>&quot;{key}&quot; is given twice</source>
        <translation>„{key}“ steht zweimal da</translation>
    </message>
    <message>
        <source>the level is Classic, Starter, Standard or Advanced</source>
        <translation>die Stufe ist Classic, Starter, Standard oder Advanced</translation>
    </message>
    <message>
        <source>the seed is a whole number from 0 to 4294967295</source>
        <translation>der Startwert (seed) ist eine ganze Zahl von 0 bis 4294967295</translation>
    </message>
    <message>
        <source>round is yes or no</source>
        <translation>round ist yes oder no</translation>
    </message>
    <message>
        <source>given is Vs, IT, or a resistor&apos;s voltage or current, such as V3</source>
        <translation>given ist Vs, IT oder die Spannung oder Stromstärke eines Widerstands, etwa V3</translation>
    </message>
    <message>
        <source>unknown is one resistor, such as R2</source>
        <translation>unknown ist ein Widerstand, etwa R2</translation>
    </message>
    <message>
        <source>&quot;{key}&quot; is not a key of a circuit file: use circuit, values, level, seed, round, given, unknown or shown</source>
        <translation>„{key}“ ist kein Schlüssel einer Schaltungsdatei: nimm circuit, values, level, seed, round, given, unknown oder shown</translation>
    </message>
    <message>
        <source>This is not a circuit file: it is empty.</source>
        <translation>Das ist keine Schaltungsdatei: sie ist leer.</translation>
    </message>
    <message>
        <source>This circuit file has no circuit line.</source>
        <translation>Diese Schaltungsdatei hat keine Zeile circuit.</translation>
    </message>
    <message>
        <source>This circuit file gives values and a level: give one or the other (put what is given and unknown in the values, such as IT=2m, R3=?).</source>
        <translation>Diese Schaltungsdatei gibt Werte und eine Stufe an: gib das eine oder das andere an (schreib Gegebenes und Gesuchtes in die Werte, etwa IT=2m, R3=?).</translation>
    </message>
    <message>
        <source>This circuit file has neither values nor a level.</source>
        <translation>Diese Schaltungsdatei hat weder Werte noch eine Stufe.</translation>
    </message>
    <message>
        <source>{symbol} is not a box of this circuit</source>
        <translation>{symbol} ist kein Feld dieser Schaltung</translation>
    </message>
    <message>
        <source>{file} is a symbolic link: open the file it points to.</source>
        <translation>{file} ist ein symbolischer Link: öffne die Datei, auf die er zeigt.</translation>
    </message>
    <message>
        <source>{file} does not exist.</source>
        <translation>{file} gibt es nicht.</translation>
    </message>
    <message>
        <source>{file} cannot be read.</source>
        <translation>{file} kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>{file} is not a file of its own (a folder, a FIFO or a device).</source>
        <translation>{file} ist keine eigene Datei (ein Ordner, ein FIFO oder ein Gerät).</translation>
    </message>
    <message>
        <source>{file} is too large for a circuit file (more than 16 KB).</source>
        <translation>{file} ist zu groß für eine Schaltungsdatei (mehr als 16 KB).</translation>
    </message>
    <message>
        <source>{file}: {fault}</source>
        <translation>{file}: {fault}</translation>
    </message>
    <message>
        <source>{symbol} Volts</source>
        <translation>{symbol} Volt</translation>
    </message>
    <message>
        <source>{symbol} Amps</source>
        <translation>{symbol} Ampere</translation>
    </message>
    <message>
        <source>{symbol} Watts</source>
        <translation>{symbol} Watt</translation>
    </message>
    <message>
        <source>{symbol} Ohms</source>
        <translation>{symbol} Ohm</translation>
    </message>
    <message>
        <source>{symbol} volts, {name}</source>
        <translation>{symbol} volt, {name}</translation>
    </message>
    <message>
        <source>{symbol} amps, {name}</source>
        <translation>{symbol} ampere, {name}</translation>
    </message>
    <message>
        <source>{symbol} watts, {name}</source>
        <translation>{symbol} watt, {name}</translation>
    </message>
    <message>
        <source>{symbol} ohms, {name}</source>
        <translation>{symbol} ohm, {name}</translation>
    </message>
    <message>
        <source>{symbol}, given {name}</source>
        <translation>{symbol}, gegeben: {name}</translation>
    </message>
    <message>
        <source>{box}, shown</source>
        <translation>{box}, angezeigt</translation>
    </message>
</context>
<context>
    <name>ClassReport</name>
    <message>
        <source>series</source>
        <translation>Reihenschaltung</translation>
    </message>
    <message>
        <source>parallel</source>
        <translation>Parallelschaltung</translation>
    </message>
    <message>
        <source>series-parallel</source>
        <translation>gemischte Schaltung</translation>
    </message>
    <message>
        <source>own circuit</source>
        <translation>eigene Schaltung</translation>
    </message>
    <message>
        <source>(no name)</source>
        <translation>(ohne Namen)</translation>
    </message>
    <message>
        <source>there is no such file</source>
        <translation>diese Datei gibt es nicht</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>das ist keine Datei</translation>
    </message>
    <message>
        <source>it is far too large to be a learner&apos;s file</source>
        <translation>sie ist viel zu groß für die Datei einer Lernenden oder eines Lernenden</translation>
    </message>
    <message>
        <source>it holds binary data, not text</source>
        <translation>sie enthält Binärdaten, keinen Text</translation>
    </message>
    <message>
        <source>it is not text in UTF-8</source>
        <translation>sie ist kein Text in UTF-8</translation>
    </message>
    <message>
        <source>something follows a closing quote</source>
        <translation>nach einem schließenden Anführungszeichen folgt noch etwas</translation>
    </message>
    <message>
        <source>a quote is opened and never closed</source>
        <translation>ein Anführungszeichen wird geöffnet und nie geschlossen</translation>
    </message>
    <message>
        <source>%1, line %2: %3</source>
        <translation>%1, Zeile %2: %3</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>sie ist leer</translation>
    </message>
    <message>
        <source>it has no %1 column, so it is no Ohmira export or hand-in</source>
        <translation>sie hat keine Spalte %1, ist also kein Export und keine Abgabe von Ohmira</translation>
    </message>
    <message>
        <source>it has %1 fields where the header has %2</source>
        <translation>sie hat %1 Felder, wo die Kopfzeile %2 hat</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no exercise</source>
        <translation>„%1“ ist keine Übung</translation>
    </message>
    <message>
        <source>the attempt is not a whole number from 1</source>
        <translation>der Versuch ist keine ganze Zahl ab 1</translation>
    </message>
    <message>
        <source>right and boxes are not counts of answer boxes</source>
        <translation>right und boxes sind keine Anzahlen von Antwortfeldern</translation>
    </message>
    <message>
        <source>right is neither 0 nor 1</source>
        <translation>right ist weder 0 noch 1</translation>
    </message>
    <message>
        <source>the problem is not a number</source>
        <translation>die Aufgabe ist keine Zahl</translation>
    </message>
    <message>
        <source>%1: still %2 after %3 problems</source>
        <translation>%1: nach %3 Aufgaben noch %2</translation>
    </message>
    <message>
        <source>%1, in %2 problems</source>
        <translation>%1, in %2 Aufgaben</translation>
    </message>
    <message>
        <source> then </source>
        <translation> dann </translation>
    </message>
    <message>
        <source>1 hint</source>
        <translation>1 Hinweis</translation>
    </message>
    <message>
        <source>%1 hints</source>
        <translation>%1 Hinweise</translation>
    </message>
    <message>
        <source>solution seen</source>
        <translation>Lösungsweg angesehen</translation>
    </message>
    <message>
        <source>%1 (%2 %3)</source>
        <translation>%1 (%2 %3)</translation>
    </message>
    <message>
        <source>problem</source>
        <translation>Aufgabe</translation>
    </message>
    <message>
        <source>problems</source>
        <translation>Aufgaben</translation>
    </message>
    <message>
        <source>%1: %2 %3, %4 %5</source>
        <translation>%1: %2 %3, %4 %5</translation>
    </message>
    <message>
        <source>learner</source>
        <translation>Lernende(r)</translation>
    </message>
    <message>
        <source>learners</source>
        <translation>Lernende</translation>
    </message>
    <message>
        <source>not in the files</source>
        <translation>nicht in den Dateien</translation>
    </message>
    <message>
        <source>(whole class)</source>
        <translation>(ganze Klasse)</translation>
    </message>
    <message>
        <source>no first tries</source>
        <translation>keine ersten Versuche</translation>
    </message>
    <message>
        <source>Ohmira class report</source>
        <translation>Ohmira-Klassenbericht</translation>
    </message>
    <message>
        <source>Class report</source>
        <translation>Klassenbericht</translation>
    </message>
    <message>
        <source>%1 learners, %2 problems, %3 checks</source>
        <translation>%1 Lernende, %2 Aufgaben, %3 Prüfungen</translation>
    </message>
    <message>
        <source> (%1 checks found in more than one file, counted once)</source>
        <translation> (%1 Prüfungen in mehr als einer Datei gefunden, einmal gezählt)</translation>
    </message>
    <message>
        <source>Needs help</source>
        <translation>Braucht Hilfe</translation>
    </message>
    <message>
        <source>: </source>
        <translation>: </translation>
    </message>
    <message>
        <source>No one: no skill stays below Familiar after three problems and no cause comes back in two problems.</source>
        <translation>Niemand: Keine Fähigkeit bleibt nach drei Aufgaben unter Vertraut, und keine Ursache kommt in zwei Aufgaben wieder.</translation>
    </message>
    <message>
        <source>The whole class</source>
        <translation>Die ganze Klasse</translation>
    </message>
    <message>
        <source>Right at the first try: </source>
        <translation>Beim ersten Versuch richtig: </translation>
    </message>
    <message>
        <source>Boxes most often wrong at the first try: </source>
        <translation>Felder, die beim ersten Versuch am häufigsten falsch waren: </translation>
    </message>
    <message>
        <source>No box was wrong at the first try, but for those that followed from an earlier wrong answer.</source>
        <translation>Kein Feld war beim ersten Versuch falsch, außer denen, die aus einer früheren falschen Antwort folgten.</translation>
    </message>
    <message>
        <source>The files do not say which boxes were wrong: add the learners&apos; exports of answers (ohmira --export-answers) or their hand-ins to see them, and their skills.</source>
        <translation>Die Dateien sagen nicht, welche Felder falsch waren: Füge die Antwort-Exporte der Lernenden (ohmira --export-answers) oder ihre Abgaben hinzu, um sie und ihre Fähigkeiten zu sehen.</translation>
    </message>
    <message>
        <source>Most common causes: </source>
        <translation>Häufigste Ursachen: </translation>
    </message>
    <message>
        <source>Assignment %1</source>
        <translation>Hausaufgabe %1</translation>
    </message>
    <message>
        <source>Learner</source>
        <translation>Lernende(r)</translation>
    </message>
    <message>
        <source>Problem %1</source>
        <translation>Aufgabe %1</translation>
    </message>
    <message>
        <source>Gradebook: each learner&apos;s skills</source>
        <translation>Notenbuch: die Fähigkeiten jeder und jedes Lernenden</translation>
    </message>
    <message>
        <source>The files do not say which boxes were right, so no skill can be told: add the exports of answers or the hand-ins.</source>
        <translation>Die Dateien sagen nicht, welche Felder richtig waren, also lässt sich keine Fähigkeit angeben: Füge die Antwort-Exporte oder die Abgaben hinzu.</translation>
    </message>
    <message>
        <source>Each learner</source>
        <translation>Alle Lernenden einzeln</translation>
    </message>
    <message>
        <source>Problems: %1; all right at the first try: %2; all right at the last try: %3; checked again: %4, of them all right at the last: %5</source>
        <translation>Aufgaben: %1; beim ersten Versuch ganz richtig: %2; beim letzten Versuch ganz richtig: %3; erneut geprüft: %4, davon am Ende ganz richtig: %5</translation>
    </message>
    <message>
        <source>Hints used: %1; worked solutions seen: %2; from %3 to %4; levels: %5</source>
        <translation>Genutzte Hinweise: %1; angesehene Lösungswege: %2; vom %3 bis %4; Stufen: %5</translation>
    </message>
    <message>
        <source>Causes: </source>
        <translation>Ursachen: </translation>
    </message>
    <message>
        <source>Problem codes: </source>
        <translation>Aufgabencodes: </translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>%1 does not go with --assignment-code, which takes --exercise, --level, --count and --seed</source>
        <translation>%1 passt nicht zu --assignment-code, das --exercise, --level, --count und --seed nimmt</translation>
    </message>
    <message>
        <source>--exercise takes series, parallel, series-parallel or mixed, not &quot;%1&quot;</source>
        <translation>--exercise nimmt series, parallel, series-parallel oder mixed, nicht „%1“</translation>
    </message>
    <message>
        <source>--level takes classic, starter, standard or advanced, not &quot;%1&quot;</source>
        <translation>--level nimmt classic, starter, standard oder advanced, nicht „%1“</translation>
    </message>
    <message>
        <source>--count takes a whole number from 1 to %1 for an assignment, not &quot;%2&quot;</source>
        <translation>--count nimmt für eine Hausaufgabe eine ganze Zahl von 1 bis %1, nicht „%2“</translation>
    </message>
    <message>
        <source>--seed takes a whole number from 0 to %1 for an assignment, not &quot;%2&quot;</source>
        <translation>--seed nimmt für eine Hausaufgabe eine ganze Zahl von 0 bis %1, nicht „%2“</translation>
    </message>
    <message>
        <source>--assignment-code takes circuits for --exercise, or one of series, parallel, series-parallel and mixed with --level, --count and --seed, not both</source>
        <translation>--assignment-code nimmt Schaltungen bei --exercise oder eines von series, parallel, series-parallel und mixed mit --level, --count und --seed, nicht beides</translation>
    </message>
    <message>
        <source>--assignment-code takes at most %1 circuits</source>
        <translation>--assignment-code nimmt höchstens %1 Schaltungen</translation>
    </message>
    <message>
        <source>a circuit with values beyond what a code holds has no code; share it as a circuit file</source>
        <translation>eine Schaltung mit Werten, die ein Code nicht fassen kann, hat keinen Code; teile sie als Schaltungsdatei</translation>
    </message>
    <message>
        <source>--assignment-code needs --exercise, --level and --count</source>
        <translation>--assignment-code braucht --exercise, --level und --count</translation>
    </message>
    <message>
        <source>%1 does not go with --hand-in, which takes --assignment CODE</source>
        <translation>%1 passt nicht zu --hand-in, das --assignment CODE nimmt</translation>
    </message>
    <message>
        <source>give --hand-in once</source>
        <translation>gib --hand-in nur einmal an</translation>
    </message>
    <message>
        <source>--assignment needs a code</source>
        <translation>--assignment braucht einen Code</translation>
    </message>
    <message>
        <source>--hand-in needs --assignment CODE: no assignment has been opened here</source>
        <translation>--hand-in braucht --assignment CODE: Hier wurde noch keine Hausaufgabe geöffnet</translation>
    </message>
    <message>
        <source>give one --circuit or --circuit-file, not two</source>
        <translation>gib ein --circuit oder --circuit-file an, nicht zwei</translation>
    </message>
    <message>
        <source>%1 opens a window; it does not go with %2</source>
        <translation>%1 öffnet ein Fenster; es passt nicht zu %2</translation>
    </message>
    <message>
        <source>%1 is not an option of a worksheet, quiz or report; see ohmira --help</source>
        <translation>%1 ist keine Option eines Arbeitsblatts, Tests oder Berichts; siehe ohmira --help</translation>
    </message>
    <message>
        <source>give only one of --worksheet, --moodle-xml and --class-report</source>
        <translation>gib nur eines von --worksheet, --moodle-xml und --class-report an</translation>
    </message>
    <message>
        <source>--count takes a whole number from 1 to %1, not &quot;%2&quot;</source>
        <translation>--count nimmt eine ganze Zahl von 1 bis %1, nicht „%2“</translation>
    </message>
    <message>
        <source>--seed takes a whole number from 0 to 18446744073709551615, not &quot;%1&quot;</source>
        <translation>--seed nimmt eine ganze Zahl von 0 bis 18446744073709551615, nicht „%1“</translation>
    </message>
    <message>
        <source>--paper takes a4 or letter, not &quot;%1&quot;</source>
        <translation>--paper nimmt a4 oder letter, nicht „%1“</translation>
    </message>
    <message>
        <source>--per-learner takes a whole number from 1 to %1, not &quot;%2&quot;</source>
        <translation>--per-learner nimmt eine ganze Zahl von 1 bis %1, nicht „%2“</translation>
    </message>
    <message>
        <source>--exercise takes circuits or one of series, parallel, series-parallel and mixed, not both</source>
        <translation>--exercise nimmt Schaltungen oder eines von series, parallel, series-parallel und mixed, nicht beides</translation>
    </message>
    <message>
        <source>%1 does not go with a circuit given to --exercise, which holds its own level and values</source>
        <translation>%1 passt nicht zu einer Schaltung bei --exercise, die ihre eigene Stufe und Werte hat</translation>
    </message>
    <message>
        <source>--exercise takes at most %1 circuits</source>
        <translation>--exercise nimmt höchstens %1 Schaltungen</translation>
    </message>
    <message>
        <source>--assignment gives the problems itself: it goes with --worksheet or --moodle-xml alone, without --exercise, --count, --seed, --level, --names, --per-learner or --no-answers</source>
        <translation>--assignment gibt die Aufgaben selbst vor: Es passt nur zu --worksheet oder --moodle-xml, ohne --exercise, --count, --seed, --level, --names, --per-learner oder --no-answers</translation>
    </message>
    <message>
        <source>--exercise, --count, --seed, --level, --names, --per-learner and --no-answers go with --worksheet or --moodle-xml</source>
        <translation>--exercise, --count, --seed, --level, --names, --per-learner und --no-answers gehören zu --worksheet oder --moodle-xml</translation>
    </message>
    <message>
        <source>%1 does not go with --class-report, which reads the learners&apos; files as they are</source>
        <translation>%1 passt nicht zu --class-report, das die Dateien der Lernenden so liest, wie sie sind</translation>
    </message>
    <message>
        <source>--no-answers goes with --worksheet; a quiz file needs its answers to mark the boxes</source>
        <translation>--no-answers gehört zu --worksheet; eine Testdatei braucht ihre Antworten, um die Felder zu bewerten</translation>
    </message>
    <message>
        <source>--paper goes with --worksheet</source>
        <translation>--paper gehört zu --worksheet</translation>
    </message>
    <message>
        <source>--class-report needs the learners&apos; CSV files after its output</source>
        <translation>--class-report braucht nach seiner Ausgabe die CSV-Dateien der Lernenden</translation>
    </message>
    <message>
        <source>--names gives one problem to each learner; leave out --count</source>
        <translation>--names gibt allen Lernenden je eine Aufgabe; lass --count weg</translation>
    </message>
    <message>
        <source>give --problem or --assignment, not both</source>
        <translation>gib --problem oder --assignment an, nicht beides</translation>
    </message>
    <message>
        <source>--problem opens a window; it does not go with a file to write</source>
        <translation>--problem öffnet ein Fenster; es passt nicht zu einer Datei, die geschrieben wird</translation>
    </message>
    <message>
        <source>a value</source>
        <translation>einen Wert</translation>
    </message>
    <message>
        <source>a file name, or - for standard output</source>
        <translation>einen Dateinamen oder - für die Standardausgabe</translation>
    </message>
    <message>
        <source>a code: system, en, de, fr or es</source>
        <translation>einen Code: system, en, de, fr oder es</translation>
    </message>
    <message>
        <source>%1 needs %2</source>
        <translation>%1 braucht %2</translation>
    </message>
    <message>
        <source>%1 is not an option of ohmira; see ohmira --help</source>
        <translation>%1 ist keine Option von ohmira; siehe ohmira --help</translation>
    </message>
    <message>
        <source>another export</source>
        <translation>einem anderen Export</translation>
    </message>
    <message>
        <source>%1 does not go with %2; give one of them</source>
        <translation>%1 passt nicht zu %2; gib nur eins davon an</translation>
    </message>
    <message>
        <source>The progress history could not be exported.</source>
        <translation>Der Verlauf konnte nicht exportiert werden.</translation>
    </message>
    <message>
        <source>no display to show the windows on (DISPLAY is not set)</source>
        <translation>kein Bildschirm, um die Fenster zu zeigen (DISPLAY ist nicht gesetzt)</translation>
    </message>
    <message>
        <source>the names file %1 does not exist</source>
        <translation>die Namensdatei %1 gibt es nicht</translation>
    </message>
    <message>
        <source>the names file %1 cannot be read: %2</source>
        <translation>die Namensdatei %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>the names file %1 is not a file</source>
        <translation>die Namensdatei %1 ist keine Datei</translation>
    </message>
    <message>
        <source>the names file %1 is too large for a class list</source>
        <translation>die Namensdatei %1 ist zu groß für eine Klassenliste</translation>
    </message>
    <message>
        <source>the names file %1 is not text in UTF-8</source>
        <translation>die Namensdatei %1 ist kein Text in UTF-8</translation>
    </message>
    <message>
        <source>line %1 of %2 is too long for a name</source>
        <translation>Zeile %1 von %2 ist zu lang für einen Namen</translation>
    </message>
    <message>
        <source>the names file %1 holds no names</source>
        <translation>die Namensdatei %1 enthält keine Namen</translation>
    </message>
    <message>
        <source>the names file %1 holds %2 names; a class set has at most %3</source>
        <translation>die Namensdatei %1 enthält %2 Namen; ein Klassensatz hat höchstens %3</translation>
    </message>
</context>
<context>
    <name>ProgressStore</name>
    <message>
        <source>A check could not be kept in the progress history (%1); its score stands.</source>
        <translation>Eine Prüfung konnte nicht im Lernverlauf gespeichert werden (%1); ihr Ergebnis gilt trotzdem.</translation>
    </message>
    <message>
        <source>No progress history was named.</source>
        <translation>Es wurde kein Lernverlauf genannt.</translation>
    </message>
    <message>
        <source>The learner&apos;s name could not be kept in the progress history (%1).</source>
        <translation>Der Name konnte nicht im Lernverlauf gespeichert werden (%1).</translation>
    </message>
    <message>
        <source>The progress history %1 cannot be read (%2).</source>
        <translation>Der Lernverlauf %1 kann nicht gelesen werden (%2).</translation>
    </message>
    <message>
        <source>The progress history %1 cannot be read now (%2); it is left as it is, and the history is off for this run.</source>
        <translation>Der Lernverlauf %1 kann gerade nicht gelesen werden (%2); er bleibt, wie er ist, und der Verlauf ist für diesen Start aus.</translation>
    </message>
    <message>
        <source>The progress history %1 cannot be used (%2) nor moved aside; the history is off for this run.</source>
        <translation>Der Lernverlauf %1 kann nicht genutzt (%2) und nicht beiseitegelegt werden; der Verlauf ist für diesen Start aus.</translation>
    </message>
    <message>
        <source>The progress history %1 cannot be used (%2); it was kept as %3 and a new one started.</source>
        <translation>Der Lernverlauf %1 kann nicht genutzt werden (%2); er wurde als %3 aufbewahrt und ein neuer begonnen.</translation>
    </message>
    <message>
        <source>The progress history %1 cannot be written (%2); the history is off for this run.</source>
        <translation>In den Lernverlauf %1 kann nicht geschrieben werden (%2); der Verlauf ist für diesen Start aus.</translation>
    </message>
    <message>
        <source>The progress history %1 is from a newer version of Ohmira; it is left as it is, and the history is off for this run.</source>
        <translation>Der Lernverlauf %1 stammt von einer neueren Version von Ohmira; er bleibt, wie er ist, und der Verlauf ist für diesen Start aus.</translation>
    </message>
    <message>
        <source>The progress history %1 is from a newer version of Ohmira; it is left as it is.</source>
        <translation>Der Lernverlauf %1 stammt von einer neueren Version von Ohmira; er bleibt, wie er ist.</translation>
    </message>
    <message>
        <source>The progress history %1 is not a regular file; it is left as it is.</source>
        <translation>Der Lernverlauf %1 ist keine normale Datei; er bleibt, wie er ist.</translation>
    </message>
    <message>
        <source>The progress history changed while it was exported; export it again.</source>
        <translation>Der Lernverlauf hat sich beim Exportieren geändert; exportiere ihn noch einmal.</translation>
    </message>
    <message>
        <source>The progress history could not be read whole for the export.</source>
        <translation>Der Lernverlauf konnte für den Export nicht ganz gelesen werden.</translation>
    </message>
    <message>
        <source>The progress history is off for this run: its folder %1 cannot be made.</source>
        <translation>Der Lernverlauf ist für diesen Start aus: Sein Ordner %1 kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>The progress history is off for this run: no file was named.</source>
        <translation>Der Lernverlauf ist für diesen Start aus: Es wurde keine Datei genannt.</translation>
    </message>
    <message>
        <source>damaged: %1</source>
        <translation>beschädigt: %1</translation>
    </message>
    <message>
        <source>it is a symlink</source>
        <translation>er ist ein symbolischer Link</translation>
    </message>
    <message>
        <source>it is from a newer version of Ohmira</source>
        <translation>er stammt von einer neueren Version von Ohmira</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>er ist keine normale Datei</translation>
    </message>
    <message>
        <source>its %1 file is a symlink</source>
        <translation>seine Datei %1 ist ein symbolischer Link</translation>
    </message>
    <message>
        <source>its %1 file is not a regular file</source>
        <translation>seine Datei %1 ist keine normale Datei</translation>
    </message>
    <message>
        <source>its log cannot be written</source>
        <translation>sein Protokoll kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>its statements cannot be prepared</source>
        <translation>seine Befehle können nicht vorbereitet werden</translation>
    </message>
    <message>
        <source>no progress history in it</source>
        <translation>es ist kein Lernverlauf darin</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>keine normale Datei</translation>
    </message>
</context>
</TS>
