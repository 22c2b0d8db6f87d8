<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Causes</name>
    <message>
        <source>Worked as if in parallel: in series the resistances simply add up</source>
        <translation>Calculé comme en dérivation : en série, les résistances s’additionnent simplement</translation>
    </message>
    <message>
        <source>This is 1 divided by RT: in series RT is simply the sum of the resistances</source>
        <translation>C’est 1 divisé par RT : en série, RT est simplement la somme des résistances</translation>
    </message>
    <message>
        <source>Ohm&apos;s law upside down: the current is the voltage divided by the resistance, I = Vs / RT</source>
        <translation>Loi d’Ohm à l’envers : l’intensité est la tension divisée par la résistance, I = Us / RT</translation>
    </message>
    <message>
        <source>Multiplied instead of divided: I = Vs / RT</source>
        <translation>Multiplié au lieu de diviser : I = Us / RT</translation>
    </message>
    <message>
        <source>The whole source voltage put across one resistor: in series the resistors share it, each gets the current I × its resistance</source>
        <translation>Toute la tension du générateur mise aux bornes d’une seule résistance : en série, les résistances se la partagent, chacune reçoit l’intensité I × sa résistance</translation>
    </message>
    <message>
        <source>The source voltage shared out equally: in series each resistor takes a share in step with its resistance, I × its resistance</source>
        <translation>La tension du générateur partagée à parts égales : en série, chaque résistance prend une part selon sa valeur, I × sa résistance</translation>
    </message>
    <message>
        <source>Worked with the whole source voltage across one resistor: in series one current flows through them all, the same current I</source>
        <translation>Calculé avec toute la tension du générateur sur une résistance : en série, le même courant les traverse toutes, la même intensité I</translation>
    </message>
    <message>
        <source>The same current flows through every resistor in series: it is not used up</source>
        <translation>Le même courant traverse chaque résistance en série : il ne s’use pas</translation>
    </message>
    <message>
        <source>The current I × RT is the source voltage, not a power: TP = Vs × I</source>
        <translation>L’intensité I × RT donne la tension du générateur, pas une puissance : TP = Us × I</translation>
    </message>
    <message>
        <source>Resistances added as if in series: in parallel add 1/R1 + 1/R2 + 1/R3 + 1/R4, then divide 1 by the sum</source>
        <translation>Résistances additionnées comme en série : en dérivation, additionne 1/R1 + 1/R2 + 1/R3 + 1/R4, puis divise 1 par la somme</translation>
    </message>
    <message>
        <source>Product over sum works for two resistors only: RT = 1 / (1/R1 + 1/R2 + 1/R3 + 1/R4)</source>
        <translation>Produit sur somme ne marche que pour deux résistances : RT = 1 / (1/R1 + 1/R2 + 1/R3 + 1/R4)</translation>
    </message>
    <message>
        <source>This is 1 divided by RT: you added 1/R for each resistor; now divide 1 by the sum</source>
        <translation>C’est 1 divisé par RT : tu as additionné 1/R pour chaque résistance ; divise maintenant 1 par la somme</translation>
    </message>
    <message>
        <source>Shared out as if in series: in parallel every branch has the whole source voltage, Vs</source>
        <translation>Partagé comme en série : en dérivation, chaque branche a toute la tension du générateur, Us</translation>
    </message>
    <message>
        <source>A branch given the total current: each branch takes its own share, Vs / its resistance</source>
        <translation>Une branche a reçu l’intensité totale : chaque branche prend sa propre part, Us / sa résistance</translation>
    </message>
    <message>
        <source>Ohm&apos;s law upside down: a branch current is Vs / its resistance</source>
        <translation>Loi d’Ohm à l’envers : l’intensité d’une branche est Us / sa résistance</translation>
    </message>
    <message>
        <source>The total current shared out equally: a branch with less resistance takes more, Vs / its resistance</source>
        <translation>L’intensité totale partagée à parts égales : une branche de plus faible résistance en prend plus, Us / sa résistance</translation>
    </message>
    <message>
        <source>Worked from the resistances added as if in series: IT = I1 + I2 + I3 + I4</source>
        <translation>Calculé avec les résistances additionnées comme en série : IT = I1 + I2 + I3 + I4</translation>
    </message>
    <message>
        <source>Worked with the total current: a branch&apos;s power is its own current × Vs</source>
        <translation>Calculé avec l’intensité totale : la puissance d’une branche est sa propre intensité × Us</translation>
    </message>
    <message>
        <source>The total current IT × RT is the source voltage, not a power: PT = IT × Vs</source>
        <translation>L’intensité totale IT × RT donne la tension du générateur, pas une puissance : PT = IT × Us</translation>
    </message>
    <message>
        <source>All four added as if in series: R2 is in parallel with the branch R3 + R4, so RT = R1 + Rp</source>
        <translation>Les quatre additionnées comme en série : R2 est en dérivation avec la branche R3 + R4, donc RT = R1 + Rp</translation>
    </message>
    <message>
        <source>R3 and R4 taken as separate branches: they are in series, one branch R34 = R3 + R4</source>
        <translation>R3 et R4 prises pour deux branches : elles sont en série, une seule branche R34 = R3 + R4</translation>
    </message>
    <message>
        <source>R1 taken as a branch: it carries the whole current, in series with the rest, RT = R1 + Rp</source>
        <translation>R1 prise pour une branche : elle est traversée par tout le courant, en série avec le reste, RT = R1 + Rp</translation>
    </message>
    <message>
        <source>1/R2 + 1/R34 is 1 divided by Rp: divide 1 by it before adding R1</source>
        <translation>1/R2 + 1/R34 est 1 divisé par Rp : divise 1 par ce nombre avant d’ajouter R1</translation>
    </message>
    <message>
        <source>This is 1 divided by RT: divide 1 by it to get RT</source>
        <translation>C’est 1 divisé par RT : divise 1 par ce nombre pour obtenir RT</translation>
    </message>
    <message>
        <source>Worked from all four resistances added as if in series: It = Vs / RT with RT = R1 + Rp</source>
        <translation>Calculé avec les quatre résistances additionnées comme en série : It = Us / RT avec RT = R1 + Rp</translation>
    </message>
    <message>
        <source>The whole source voltage put across R1: R1 shares it with the parallel part, VR1 = It × R1</source>
        <translation>Toute la tension du générateur mise aux bornes de R1 : R1 la partage avec la partie en dérivation, UR1 = It × R1</translation>
    </message>
    <message>
        <source>R1 does not have the whole source voltage: it carries the total current, IR1 = It</source>
        <translation>R1 n’a pas toute la tension du générateur : elle est traversée par l’intensité totale, IR1 = It</translation>
    </message>
    <message>
        <source>R1 takes part of the source voltage: VR2 = It × Rp</source>
        <translation>R1 prend une partie de la tension du générateur : UR2 = It × Rp</translation>
    </message>
    <message>
        <source>The source voltage shared out equally: R1 and the parallel part take shares in step with their resistances, VR2 = It × Rp</source>
        <translation>La tension du générateur partagée à parts égales : R1 et la partie en dérivation prennent des parts selon leurs résistances, UR2 = It × Rp</translation>
    </message>
    <message>
        <source>A branch current given the total current: the total current It splits between R2 and the branch of R3 and R4</source>
        <translation>Une branche a reçu l’intensité totale : l’intensité totale It se partage entre R2 et la branche de R3 et R4</translation>
    </message>
    <message>
        <source>R2 does not have the whole source voltage: IR2 = VR2 / R2</source>
        <translation>R2 n’a pas toute la tension du générateur : IR2 = UR2 / R2</translation>
    </message>
    <message>
        <source>R3 alone does not have VR2 across it: the branch R3 + R4 does, IR3 = VR2 / R34</source>
        <translation>UR2 n’est pas aux bornes de R3 seule, mais de la branche R3 + R4 : IR3 = UR2 / R34</translation>
    </message>
    <message>
        <source>The whole branch voltage VR2 put across one resistor: R3 and R4 in series share it</source>
        <translation>Toute la tension de la branche UR2 mise sur une résistance : R3 et R4 en série se la partagent</translation>
    </message>
    <message>
        <source>R4 does not carry the total current: it is in the branch with R3, IR4 = IR3</source>
        <translation>R4 n’est pas traversée par l’intensité totale : elle est dans la branche de R3, IR4 = IR3</translation>
    </message>
    <message>
        <source>Worked with the source voltage: a resistor&apos;s power is its own voltage × its own current</source>
        <translation>Calculé avec la tension du générateur : la puissance d’une résistance est sa propre tension × sa propre intensité</translation>
    </message>
    <message>
        <source>An invisible character in the number</source>
        <translation>Un caractère invisible dans le nombre</translation>
    </message>
    <message>
        <source>A no-break space before the number</source>
        <translation>Une espace insécable avant le nombre</translation>
    </message>
    <message>
        <source>Thousands separators in the number</source>
        <translation>Des séparateurs de milliers dans le nombre</translation>
    </message>
    <message>
        <source>A comma in the number</source>
        <translation>Une virgule dans le nombre</translation>
    </message>
    <message>
        <source>A unit letter the boxes do not read</source>
        <translation>Une lettre d’unité que les cases ne lisent pas</translation>
    </message>
    <message>
        <source>The wrong unit prefix letter</source>
        <translation>La mauvaise lettre de préfixe</translation>
    </message>
    <message>
        <source>A minus sign lost or added in the power of ten</source>
        <translation>Un signe moins perdu ou ajouté dans la puissance de dix</translation>
    </message>
    <message>
        <source>A sum typed instead of its value</source>
        <translation>Un calcul tapé au lieu de son résultat</translation>
    </message>
    <message>
        <source>A minus sign typed on a positive value</source>
        <translation>Un signe moins devant une valeur positive</translation>
    </message>
    <message>
        <source>The decimal point in the wrong place</source>
        <translation>Le séparateur décimal au mauvais endroit</translation>
    </message>
    <message>
        <source>A unit prefix slip</source>
        <translation>Une erreur de préfixe d’unité</translation>
    </message>
    <message>
        <source>A power of ten typed wrong</source>
        <translation>Une puissance de dix mal tapée</translation>
    </message>
    <message>
        <source>Rounded too early</source>
        <translation>Arrondi trop tôt</translation>
    </message>
    <message>
        <source>Series resistances worked as if in parallel</source>
        <translation>Résistances en série calculées comme en dérivation</translation>
    </message>
    <message>
        <source>The last step of 1 divided by the sum forgotten</source>
        <translation>La dernière étape, 1 divisé par la somme, oubliée</translation>
    </message>
    <message>
        <source>A resistor or branch left out of a sum</source>
        <translation>Une résistance ou une branche oubliée dans une somme</translation>
    </message>
    <message>
        <source>Ohm&apos;s law upside down</source>
        <translation>Loi d’Ohm à l’envers</translation>
    </message>
    <message>
        <source>Multiplied instead of divided</source>
        <translation>Multiplié au lieu de diviser</translation>
    </message>
    <message>
        <source>The whole source voltage put across one resistor</source>
        <translation>Toute la tension du générateur sur une seule résistance</translation>
    </message>
    <message>
        <source>Shared out equally</source>
        <translation>Partagé à parts égales</translation>
    </message>
    <message>
        <source>A voltage share turned upside down</source>
        <translation>Une part de tension à l’envers</translation>
    </message>
    <message>
        <source>A series current worked from the whole source voltage</source>
        <translation>Une intensité en série calculée avec toute la tension du générateur</translation>
    </message>
    <message>
        <source>Current thought to be used up along the chain</source>
        <translation>Le courant cru usé le long du circuit</translation>
    </message>
    <message>
        <source>A current worked as 1 / R</source>
        <translation>Une intensité calculée comme 1 / R</translation>
    </message>
    <message>
        <source>I × RT taken for the total power</source>
        <translation>I × RT pris pour la puissance totale</translation>
    </message>
    <message>
        <source>A power worked as V / R</source>
        <translation>Une puissance calculée comme V / R</translation>
    </message>
    <message>
        <source>A power worked as I × R</source>
        <translation>Une puissance calculée comme I × R</translation>
    </message>
    <message>
        <source>Parallel resistances added as if in series</source>
        <translation>Résistances en dérivation additionnées comme en série</translation>
    </message>
    <message>
        <source>Product over sum used for more than two resistors</source>
        <translation>Produit sur somme utilisé pour plus de deux résistances</translation>
    </message>
    <message>
        <source>Parallel voltage shared out as if in series</source>
        <translation>Tension en dérivation partagée comme en série</translation>
    </message>
    <message>
        <source>A branch given the total current</source>
        <translation>Une branche a reçu l’intensité totale</translation>
    </message>
    <message>
        <source>Total current worked from resistances added as if in series</source>
        <translation>Intensité totale calculée avec les résistances additionnées comme en série</translation>
    </message>
    <message>
        <source>A branch power worked with the total current</source>
        <translation>La puissance d’une branche calculée avec l’intensité totale</translation>
    </message>
    <message>
        <source>IT × RT taken for the total power</source>
        <translation>IT × RT pris pour la puissance totale</translation>
    </message>
    <message>
        <source>All four resistances added as if in series</source>
        <translation>Les quatre résistances additionnées comme en série</translation>
    </message>
    <message>
        <source>R3 and R4 taken as separate branches</source>
        <translation>R3 et R4 prises pour deux branches</translation>
    </message>
    <message>
        <source>R1 taken as a parallel branch</source>
        <translation>R1 prise pour une branche en dérivation</translation>
    </message>
    <message>
        <source>1 divided by the sum forgotten for Rp</source>
        <translation>1 divisé par la somme oublié pour Rp</translation>
    </message>
    <message>
        <source>Total current worked from all four added as if in series</source>
        <translation>Intensité totale calculée avec les quatre additionnées comme en série</translation>
    </message>
    <message>
        <source>The whole source voltage put across R1</source>
        <translation>Toute la tension du générateur aux bornes de R1</translation>
    </message>
    <message>
        <source>IR1 worked from the whole source voltage</source>
        <translation>IR1 calculée avec toute la tension du générateur</translation>
    </message>
    <message>
        <source>The whole source voltage put across R2</source>
        <translation>Toute la tension du générateur aux bornes de R2</translation>
    </message>
    <message>
        <source>A branch current given the total current</source>
        <translation>Une branche a reçu l’intensité totale</translation>
    </message>
    <message>
        <source>IR2 worked from the whole source voltage</source>
        <translation>IR2 calculée avec toute la tension du générateur</translation>
    </message>
    <message>
        <source>The current split in half at a junction</source>
        <translation>Le courant partagé en deux moitiés à un nœud</translation>
    </message>
    <message>
        <source>IR3 worked as if R3 alone had the branch voltage</source>
        <translation>IR3 calculée comme si R3 seule avait la tension de la branche</translation>
    </message>
    <message>
        <source>The whole branch voltage put across one resistor</source>
        <translation>Toute la tension de la branche sur une seule résistance</translation>
    </message>
    <message>
        <source>R4 given the total current</source>
        <translation>R4 a reçu l’intensité totale</translation>
    </message>
    <message>
        <source>A resistor&apos;s power worked with the source voltage</source>
        <translation>La puissance d’une résistance calculée avec la tension du générateur</translation>
    </message>
    <message>
        <source>Unknown cause</source>
        <translation>Cause inconnue</translation>
    </message>
    <message>
        <source>10 times the right value: check the decimal point</source>
        <translation>10 fois la bonne valeur : vérifie le séparateur décimal</translation>
    </message>
    <message>
        <source>10 times the right value: check the unit prefix</source>
        <translation>10 fois la bonne valeur : vérifie le préfixe de l’unité</translation>
    </message>
    <message>
        <source>10 times the right value: check the power of ten</source>
        <translation>10 fois la bonne valeur : vérifie la puissance de dix</translation>
    </message>
    <message>
        <source>100 times the right value: check the decimal point</source>
        <translation>100 fois la bonne valeur : vérifie le séparateur décimal</translation>
    </message>
    <message>
        <source>100 times the right value: check the unit prefix</source>
        <translation>100 fois la bonne valeur : vérifie le préfixe de l’unité</translation>
    </message>
    <message>
        <source>100 times the right value: check the power of ten</source>
        <translation>100 fois la bonne valeur : vérifie la puissance de dix</translation>
    </message>
    <message>
        <source>1000 times the right value: check the decimal point</source>
        <translation>1000 fois la bonne valeur : vérifie le séparateur décimal</translation>
    </message>
    <message>
        <source>1000 times the right value: check the unit prefix</source>
        <translation>1000 fois la bonne valeur : vérifie le préfixe de l’unité</translation>
    </message>
    <message>
        <source>1000 times the right value: check the power of ten</source>
        <translation>1000 fois la bonne valeur : vérifie la puissance de dix</translation>
    </message>
    <message>
        <source>A million times the right value: check the decimal point</source>
        <translation>Un million de fois la bonne valeur : vérifie le séparateur décimal</translation>
    </message>
    <message>
        <source>A million times the right value: check the unit prefix</source>
        <translation>Un million de fois la bonne valeur : vérifie le préfixe de l’unité</translation>
    </message>
    <message>
        <source>A million times the right value: check the power of ten</source>
        <translation>Un million de fois la bonne valeur : vérifie la puissance de dix</translation>
    </message>
    <message>
        <source>A tenth of the right value: check the decimal point</source>
        <translation>Un dixième de la bonne valeur : vérifie le séparateur décimal</translation>
    </message>
    <message>
        <source>A tenth of the right value: check the unit prefix</source>
        <translation>Un dixième de la bonne valeur : vérifie le préfixe de l’unité</translation>
    </message>
    <message>
        <source>A tenth of the right value: check the power of ten</source>
        <translation>Un dixième de la bonne valeur : vérifie la puissance de dix</translation>
    </message>
    <message>
        <source>A hundredth of the right value: check the decimal point</source>
        <translation>Un centième de la bonne valeur : vérifie le séparateur décimal</translation>
    </message>
    <message>
        <source>A hundredth of the right value: check the unit prefix</source>
        <translation>Un centième de la bonne valeur : vérifie le préfixe de l’unité</translation>
    </message>
    <message>
        <source>A hundredth of the right value: check the power of ten</source>
        <translation>Un centième de la bonne valeur : vérifie la puissance de dix</translation>
    </message>
    <message>
        <source>A thousandth of the right value: check the decimal point</source>
        <translation>Un millième de la bonne valeur : vérifie le séparateur décimal</translation>
    </message>
    <message>
        <source>A thousandth of the right value: check the unit prefix</source>
        <translation>Un millième de la bonne valeur : vérifie le préfixe de l’unité</translation>
    </message>
    <message>
        <source>A thousandth of the right value: check the power of ten</source>
        <translation>Un millième de la bonne valeur : vérifie la puissance de dix</translation>
    </message>
    <message>
        <source>A millionth of the right value: check the decimal point</source>
        <translation>Un millionième de la bonne valeur : vérifie le séparateur décimal</translation>
    </message>
    <message>
        <source>A millionth of the right value: check the unit prefix</source>
        <translation>Un millionième de la bonne valeur : vérifie le préfixe de l’unité</translation>
    </message>
    <message>
        <source>A millionth of the right value: check the power of ten</source>
        <translation>Un millionième de la bonne valeur : vérifie la puissance de dix</translation>
    </message>
    <message>
        <source> (or, less likely, the power of ten&apos;s minus sign)</source>
        <translation> (ou, moins probable, le signe moins de la puissance de dix)</translation>
    </message>
    <message>
        <source> (or, less likely, {factor})</source>
        <translation> (ou, moins probable, {factor})</translation>
    </message>
    <message>
        <source> and </source>
        <translation> et </translation>
    </message>
    <message>
        <source>Right method: follows from your {values}</source>
        <translation>Bonne méthode : découle de ton {values}</translation>
    </message>
    <message>
        <source>An invisible character stands before the number: delete the box&apos;s text and type it again</source>
        <translation>Un caractère invisible se trouve avant le nombre : efface le texte de la case et tape-le à nouveau</translation>
    </message>
    <message>
        <source>An invisible character stands in the number: delete the box&apos;s text and type it again</source>
        <translation>Un caractère invisible se trouve dans le nombre : efface le texte de la case et tape-le à nouveau</translation>
    </message>
    <message>
        <source>A no-break space stands before the number: delete it</source>
        <translation>Une espace insécable se trouve avant le nombre : efface-la</translation>
    </message>
    <message>
        <source>{quoted} is read as {read}; for {meant}, leave out the separator</source>
        <translation>{quoted} est lu comme {read} ; pour {meant}, enlève le séparateur</translation>
    </message>
    <message>
        <source>{quoted} is read as {read}: leave out the comma</source>
        <translation>{quoted} est lu comme {read} : enlève la virgule</translation>
    </message>
    <message>
        <source>{quoted} is read as {read}: leave out the thousands separators and use a full stop</source>
        <translation>{quoted} est lu comme {read} : enlève les séparateurs de milliers et utilise un point</translation>
    </message>
    <message>
        <source>{quoted} is read as {read}: leave out the thousands separators</source>
        <translation>{quoted} est lu comme {read} : enlève les séparateurs de milliers</translation>
    </message>
    <message>
        <source>{quoted} is read as {read}: leave out the thousands separator and use a full stop</source>
        <translation>{quoted} est lu comme {read} : enlève le séparateur de milliers et utilise un point</translation>
    </message>
    <message>
        <source>{quoted} is read as {read}: leave out the thousands separator</source>
        <translation>{quoted} est lu comme {read} : enlève le séparateur de milliers</translation>
    </message>
    <message>
        <source>{quoted} is read as {read}: use a full stop for a decimal point</source>
        <translation>{quoted} est lu comme {read} : utilise un point comme séparateur décimal</translation>
    </message>
    <message>
        <source>{quoted} is read as {read}: use a full stop</source>
        <translation>{quoted} est lu comme {read} : utilise un point</translation>
    </message>
    <message>
        <source>{typed} is not read: {quoted} is read as {read}; type it as {typeAs}</source>
        <translation>{typed} n’est pas lu : {quoted} est lu comme {read} ; tape-le ainsi : {typeAs}</translation>
    </message>
    <message>
        <source>{typed} is not read: {quoted} is read as {read}; with {meantPrefix} for {typed} it would be right: type it as {typeAs}</source>
        <translation>{typed} n’est pas lu : {quoted} est lu comme {read} ; avec {meantPrefix} au lieu de {typed}, ce serait juste : tape-le ainsi : {typeAs}</translation>
    </message>
    <message>
        <source>The power of ten has a minus sign too many: type it as {typeAs}</source>
        <translation>La puissance de dix a un signe moins de trop : tape-le ainsi : {typeAs}</translation>
    </message>
    <message>
        <source>The power of ten has lost its minus sign: type it as {typeAs}</source>
        <translation>La puissance de dix a perdu son signe moins : tape-le ainsi : {typeAs}</translation>
    </message>
    <message>
        <source>{quoted} is read as {read}; type the value, {typeAs}</source>
        <translation>{quoted} est lu comme {read} ; tape le résultat, {typeAs}</translation>
    </message>
    <message>
        <source>{quoted} is read as {read}: a box reads one number, not a sum to work out</source>
        <translation>{quoted} est lu comme {read} : une case lit un nombre, pas un calcul à faire</translation>
    </message>
    <message>
        <source>Right but for the minus sign: type the value without it</source>
        <translation>Juste sauf le signe moins : tape la valeur sans lui</translation>
    </message>
    <message>
        <source>You rounded {symbol} to {value}: keep four figures until the end</source>
        <translation>Tu as arrondi {symbol} à {value} : garde quatre chiffres jusqu’à la fin</translation>
    </message>
    <message>
        <source>This cannot be: a resistance is always more than 0 {ohm}</source>
        <translation>C’est impossible : une résistance est toujours supérieure à 0 {ohm}</translation>
    </message>
    <message>
        <source>This cannot be: a current in this circuit is never below 0</source>
        <translation>C’est impossible : une intensité n’est jamais inférieure à 0 dans ce circuit</translation>
    </message>
    <message>
        <source>This cannot be: a voltage in this circuit is never below 0</source>
        <translation>C’est impossible : une tension n’est jamais inférieure à 0 dans ce circuit</translation>
    </message>
    <message>
        <source>This cannot be: a power in this circuit is never below 0</source>
        <translation>C’est impossible : une puissance n’est jamais inférieure à 0 dans ce circuit</translation>
    </message>
    <message>
        <source>This cannot be: a resistor&apos;s voltage is never more than the source&apos;s, Vs = {value}</source>
        <translation>C’est impossible : la tension aux bornes d’une résistance n’est jamais supérieure à celle du générateur, Us = {value}</translation>
    </message>
    <message>
        <source>This cannot be: a branch current is never more than the total current {symbol} = {value}</source>
        <translation>C’est impossible : l’intensité d’une branche n’est jamais supérieure à l’intensité totale {symbol} = {value}</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Juste</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Faux</translation>
    </message>
    <message>
        <source>The whole voltage of a series chain put across one resistor</source>
        <translation>Toute la tension d’une chaîne en série sur une seule résistance</translation>
    </message>
    <message>
        <source>The whole current of a parallel group put through one branch</source>
        <translation>Tout le courant d’un groupe en dérivation dans une seule branche</translation>
    </message>
    <message>
        <source>{part} worked as if in parallel: its parts are in series and their resistances simply add up, {formula}</source>
        <translation>{part} calculé comme en dérivation : ses parties sont en série et leurs résistances s’additionnent simplement, {formula}</translation>
    </message>
    <message>
        <source>{part} added as if in series: its branches are in parallel, add 1/R of each and divide 1 by the sum, {formula}</source>
        <translation>{part} additionné comme en série : ses branches sont en dérivation, additionne 1/R de chacune et divise 1 par la somme, {formula}</translation>
    </message>
    <message>
        <source>{part} is left out of the sum: {formula}</source>
        <translation>{part} est oublié dans la somme : {formula}</translation>
    </message>
    <message>
        <source>Ohm&apos;s law upside down: the current is the voltage divided by the resistance, {formula}</source>
        <translation>Loi d’Ohm à l’envers : l’intensité est la tension divisée par la résistance, {formula}</translation>
    </message>
    <message>
        <source>The whole voltage {part} put across one resistor: the parts in series share it, each takes the current × its resistance, {formula}</source>
        <translation>Toute la tension {part} mise aux bornes d’une seule résistance : les parties en série se la partagent, chacune reçoit l’intensité × sa résistance, {formula}</translation>
    </message>
    <message>
        <source>The whole current {part} put through one branch: it splits between the branches, more through the one with less resistance, {formula}</source>
        <translation>Toute l’intensité {part} envoyée dans une seule branche : elle se partage entre les branches, davantage dans celle qui a le moins de résistance, {formula}</translation>
    </message>
    <message>
        <source>V / R gives {value}, a current, not a power: power is V × I, or V × V / R</source>
        <translation>U / R donne {value}, une intensité, pas une puissance : la puissance est U × I, ou U × U / R</translation>
    </message>
    <message>
        <source>I × R gives {value}, a voltage, not a power: power is V × I, or I × I × R</source>
        <translation>I × R donne {value}, une tension, pas une puissance : la puissance est U × I, ou I × I × R</translation>
    </message>
</context>
<context>
    <name>Circuits</name>
    <message>
        <source>Series circuit</source>
        <translation>Circuit en série</translation>
    </message>
    <message>
        <source>Parallel circuit</source>
        <translation>Circuit en dérivation</translation>
    </message>
    <message>
        <source>Series-parallel circuit</source>
        <translation>Circuit mixte</translation>
    </message>
    <message>
        <source>Mixed circuits</source>
        <translation>Circuits variés</translation>
    </message>
    <message>
        <source>Own circuit</source>
        <translation>Circuit personnel</translation>
    </message>
    <message>
        <source>Own circuits</source>
        <translation>Circuits personnels</translation>
    </message>
    <message>
        <source>as each circuit sets</source>
        <translation>selon chaque circuit</translation>
    </message>
</context>
<context>
    <name>ExerciseKeys</name>
    <message>
        <source>Keys: F8 and Shift F8 wrong boxes, Ctrl Shift S score, F3 hint, Ctrl Return check, Alt C calculator, F2 solution.</source>
        <translation>Touches : F8 et Maj F8 cases fausses, Ctrl Maj S score, F3 indice, Ctrl Entrée vérifier, Alt C calculatrice, F2 solution.</translation>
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
        <translation>Maj</translation>
    </message>
    <message>
        <source>Plus</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>Minus</source>
        <translation>Moins</translation>
    </message>
    <message>
        <source>Equals</source>
        <translation>Égal</translation>
    </message>
    <message>
        <source>Submenu: Right opens it.</source>
        <translation>Sous-menu : flèche droite l’ouvre.</translation>
    </message>
    <message>
        <source>Chosen: %1.</source>
        <translation>Choisi : %1.</translation>
    </message>
</context>
<context>
    <name>ExerciseSpeech</name>
    <message>
        <source>Copied the code %1</source>
        <translation>Code %1 copié</translation>
    </message>
    <message>
        <source>, in %1</source>
        <translation>, dans %1</translation>
    </message>
    <message>
        <source>Ctrl Return checks.</source>
        <translation>Ctrl Entrée vérifie.</translation>
    </message>
</context>
<context>
    <name>ExerciseTitle</name>
    <message>
        <source>Series-Parallel Circuit</source>
        <translation>Circuit mixte</translation>
    </message>
    <message>
        <source>Parallel Circuit</source>
        <translation>Circuit en dérivation</translation>
    </message>
    <message>
        <source>Series Circuit</source>
        <translation>Circuit en série</translation>
    </message>
    <message>
        <source>Own Circuit</source>
        <translation>Circuit personnel</translation>
    </message>
</context>
<context>
    <name>HandIn</name>
    <message>
        <source>Handed in %1 of %2 problems of assignment %3 to %4.</source>
        <translation>%1 des %2 exercices du devoir %3 rendus dans %4.</translation>
    </message>
    <message>
        <source> Your name is not in it: type it in the Progress window&apos;s Learner box, then hand in again.</source>
        <translation> Ton nom n’y est pas : tape-le dans la case Élève de la fenêtre Progrès, puis rends à nouveau.</translation>
    </message>
</context>
<context>
    <name>HelpPageLibrary</name>
    <message>
        <source>Cannot read the help page %1</source>
        <translation>La page d&apos;aide %1 ne peut pas être lue</translation>
    </message>
    <message>
        <source>Cannot find the help page %1</source>
        <translation>La page d&apos;aide %1 est introuvable</translation>
    </message>
</context>
<context>
    <name>Levels</name>
    <message>
        <source>Starter</source>
        <translation>Débutant</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avancé</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Classique</translation>
    </message>
    <message>
        <source>Values given</source>
        <translation>Valeurs données</translation>
    </message>
</context>
<context>
    <name>Practice</name>
    <message>
        <source>{skill} are due for review</source>
        <translation>{skill} : à revoir</translation>
    </message>
    <message>
        <source>{skill} is due for review</source>
        <translation>{skill} : à revoir</translation>
    </message>
    <message>
        <source>{skill} are not started yet</source>
        <translation>{skill} : pas encore commencé</translation>
    </message>
    <message>
        <source>{skill} is not started yet</source>
        <translation>{skill} : pas encore commencé</translation>
    </message>
    <message>
        <source>{skill} are at {level}</source>
        <translation>{skill} : niveau {level}</translation>
    </message>
    <message>
        <source>{skill} is at {level}</source>
        <translation>{skill} : niveau {level}</translation>
    </message>
    <message>
        <source>{circuit}: every skill is at {level}. Ready for {next}</source>
        <translation>{circuit} : chaque compétence est au niveau {level}. Prêt pour {next}</translation>
    </message>
    <message>
        <source>{circuit}: every skill is at {level} and none is due for review</source>
        <translation>{circuit} : chaque compétence est au niveau {level} et aucune n’est à revoir</translation>
    </message>
    <message>
        <source>{circuit}: {clause}</source>
        <translation>{circuit} : {clause}</translation>
    </message>
    <message>
        <source>{reason}; {clause}</source>
        <translation>{reason} ; {clause}</translation>
    </message>
    <message>
        <source>{circuit}: “{cause}” came up in {count} of your last {of} problems, so this problem practises {skill}</source>
        <translation>{circuit} : « {cause} » est revenu dans {count} de tes {of} derniers exercices, cet exercice travaille donc : {skill}</translation>
    </message>
</context>
<context>
    <name>PractiseReasonLine</name>
    <message>
        <source>Practise Next: %1</source>
        <translation>À travailler ensuite : %1</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>&amp;High Contrast (the desktop&apos;s colours)</source>
        <translation>Contraste &amp;élevé (les couleurs du bureau)</translation>
    </message>
    <message>
        <source>&amp;High Contrast</source>
        <translation>Contraste &amp;élevé</translation>
    </message>
</context>
<context>
    <name>Quantities</name>
    <message>
        <source>total resistance</source>
        <translation>résistance totale</translation>
    </message>
    <message>
        <source>current</source>
        <translation>intensité</translation>
    </message>
    <message>
        <source>voltage across R1</source>
        <translation>tension aux bornes de R1</translation>
    </message>
    <message>
        <source>current through R1</source>
        <translation>intensité dans R1</translation>
    </message>
    <message>
        <source>voltage across R2</source>
        <translation>tension aux bornes de R2</translation>
    </message>
    <message>
        <source>current through R2</source>
        <translation>intensité dans R2</translation>
    </message>
    <message>
        <source>voltage across R3</source>
        <translation>tension aux bornes de R3</translation>
    </message>
    <message>
        <source>current through R3</source>
        <translation>intensité dans R3</translation>
    </message>
    <message>
        <source>voltage across R4</source>
        <translation>tension aux bornes de R4</translation>
    </message>
    <message>
        <source>current through R4</source>
        <translation>intensité dans R4</translation>
    </message>
    <message>
        <source>voltage across R5</source>
        <translation>tension aux bornes de R5</translation>
    </message>
    <message>
        <source>current through R5</source>
        <translation>intensité dans R5</translation>
    </message>
    <message>
        <source>total power</source>
        <translation>puissance totale</translation>
    </message>
    <message>
        <source>total current</source>
        <translation>intensité totale</translation>
    </message>
    <message>
        <source>power in R1</source>
        <translation>puissance dans R1</translation>
    </message>
    <message>
        <source>power in R2</source>
        <translation>puissance dans R2</translation>
    </message>
    <message>
        <source>power in R3</source>
        <translation>puissance dans R3</translation>
    </message>
    <message>
        <source>power in R4</source>
        <translation>puissance dans R4</translation>
    </message>
    <message>
        <source>source voltage</source>
        <translation>tension de la source</translation>
    </message>
    <message>
        <source>{value} Ohms</source>
        <translation>{value} ohms</translation>
    </message>
    <message>
        <source>{value} Volts</source>
        <translation>{value} volts</translation>
    </message>
</context>
<context>
    <name>Quiz</name>
    <message>
        <source>&lt;p&gt;Problem code %1, level %2.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Code de l’exercice %1, niveau %2.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Given:&lt;br&gt;</source>
        <translation>&lt;p&gt;Données :&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;On the way:&lt;br&gt;</source>
        <translation>&lt;p&gt;En chemin :&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Where the feedback writes V, I, R or P alone, it means a resistor&apos;s voltage, current, resistance or power.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Quand le commentaire écrit V, I, R ou P seul, il s’agit de la tension, de l’intensité, de la résistance ou de la puissance d’une résistance.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Work out each value to four significant figures, in the unit its row gives. Type plain numbers with a full stop and no commas or spaces; E notation is fine (2.183E-3 for 0.002183). An answer within 3 % of the exact value is right.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Calcule chaque valeur avec quatre chiffres significatifs, dans l’unité de sa ligne. Tape des nombres simples avec un point, sans virgule ni espace ; la notation E convient (2.183E-3 pour 0.002183). Une réponse à moins de 3 % de la valeur exacte est juste.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Right: %1</source>
        <translation>Juste : %1</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation>%1 en %2</translation>
    </message>
    <message>
        <source>Schematic of the series circuit with its given values</source>
        <translation>Schéma du circuit en série avec ses valeurs données</translation>
    </message>
    <message>
        <source>Schematic of the parallel circuit with its given values</source>
        <translation>Schéma du circuit en dérivation avec ses valeurs données</translation>
    </message>
    <message>
        <source>Schematic of the series-parallel circuit with its given values</source>
        <translation>Schéma du circuit mixte avec ses valeurs données</translation>
    </message>
    <message>
        <source>&lt;p&gt;Own circuit, values given.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Circuit personnel, valeurs données.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Schematic: %1, with its given values</source>
        <translation>Schéma : %1, avec ses valeurs données</translation>
    </message>
    <message>
        <source>&lt;p&gt;Circuit: %1&lt;/p&gt;</source>
        <translation>&lt;p&gt;Circuit : %1&lt;/p&gt;</translation>
    </message>
    <message>
        <source>amps</source>
        <translation>ampères</translation>
    </message>
    <message>
        <source>milliamps</source>
        <translation>milliampères</translation>
    </message>
    <message>
        <source>kiloamps</source>
        <translation>kiloampères</translation>
    </message>
    <message>
        <source>volts</source>
        <translation>volts</translation>
    </message>
    <message>
        <source>millivolts</source>
        <translation>millivolts</translation>
    </message>
    <message>
        <source>kilovolts</source>
        <translation>kilovolts</translation>
    </message>
    <message>
        <source>watts</source>
        <translation>watts</translation>
    </message>
    <message>
        <source>milliwatts</source>
        <translation>milliwatts</translation>
    </message>
    <message>
        <source>kilowatts</source>
        <translation>kilowatts</translation>
    </message>
    <message>
        <source>ohms</source>
        <translation>ohms</translation>
    </message>
    <message>
        <source>milliohms</source>
        <translation>milliohms</translation>
    </message>
    <message>
        <source>kilo-ohms</source>
        <translation>kilo-ohms</translation>
    </message>
    <message>
        <source>This is 1000 times the right value: the value in m%1 (%2)? This box takes %3, %1.</source>
        <translation>C’est 1000 fois la bonne valeur : la valeur en m%1 (%2) ? Cette case prend des %3, %1.</translation>
    </message>
    <message>
        <source>This is the right value divided by 1000: the value in k%1 (%2)? This box takes %3, %1.</source>
        <translation>C’est la bonne valeur divisée par 1000 : la valeur en k%1 (%2) ? Cette case prend des %3, %1.</translation>
    </message>
    <message>
        <source>. Or: %1</source>
        <translation>. Ou : %1</translation>
    </message>
</context>
<context>
    <name>Skills</name>
    <message>
        <source>Practising</source>
        <translation>En cours</translation>
    </message>
    <message>
        <source>Familiar</source>
        <translation>Acquis en partie</translation>
    </message>
    <message>
        <source>Mastered</source>
        <translation>Maîtrisé</translation>
    </message>
    <message>
        <source>Not started</source>
        <translation>Pas commencé</translation>
    </message>
    <message>
        <source>total resistance in series</source>
        <translation>résistance totale en série</translation>
    </message>
    <message>
        <source>total resistance in parallel</source>
        <translation>résistance totale en dérivation</translation>
    </message>
    <message>
        <source>total resistance of a series-parallel network</source>
        <translation>résistance totale d’un circuit mixte</translation>
    </message>
    <message>
        <source>total current from the source</source>
        <translation>intensité totale fournie par le générateur</translation>
    </message>
    <message>
        <source>the same current through series parts</source>
        <translation>la même intensité dans un circuit en série</translation>
    </message>
    <message>
        <source>voltage across a resistor (I × R)</source>
        <translation>tension aux bornes d’une résistance (I × R)</translation>
    </message>
    <message>
        <source>a parallel branch&apos;s voltage</source>
        <translation>tension d’une branche en dérivation</translation>
    </message>
    <message>
        <source>branch currents</source>
        <translation>intensités des branches</translation>
    </message>
    <message>
        <source>splitting a current between branches</source>
        <translation>partage d’un courant entre branches</translation>
    </message>
    <message>
        <source>a resistor&apos;s power</source>
        <translation>puissance d’une résistance</translation>
    </message>
    <message>
        <source>total power</source>
        <translation>puissance totale</translation>
    </message>
    <message>
        <source>typing numbers and prefixes</source>
        <translation>saisie des nombres et des préfixes</translation>
    </message>
</context>
<context>
    <name>Speech</name>
    <message>
        <source>kilo-ohms</source>
        <translation>kiloohms</translation>
    </message>
    <message>
        <source>megohms</source>
        <translation>mégohms</translation>
    </message>
    <message>
        <source>gigohms</source>
        <translation>gigaohms</translation>
    </message>
    <message>
        <source>ohms</source>
        <translation>ohms</translation>
    </message>
    <message>
        <source>volts</source>
        <translation>volts</translation>
    </message>
    <message>
        <source>amps</source>
        <translation>ampères</translation>
    </message>
    <message>
        <source>watts</source>
        <translation>watts</translation>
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
        <translation>milli</translation>
    </message>
    <message>
        <source>kilo</source>
        <translation>kilo</translation>
    </message>
    <message>
        <source>mega</source>
        <translation>méga</translation>
    </message>
    <message>
        <source>giga</source>
        <translation>giga</translation>
    </message>
    <message>
        <source>tera</source>
        <translation>téra</translation>
    </message>
    <message>
        <source> times ten to the </source>
        <translation> fois dix puissance </translation>
    </message>
    <message>
        <source>minus </source>
        <translation>moins </translation>
    </message>
    <message>
        <source>times</source>
        <translation>fois</translation>
    </message>
    <message>
        <source>minus</source>
        <translation>moins</translation>
    </message>
    <message>
        <source>divided by</source>
        <translation>divisé par</translation>
    </message>
    <message>
        <source>over</source>
        <translation>sur</translation>
    </message>
    <message>
        <source>percent</source>
        <translation>pour cent</translation>
    </message>
    <message>
        <source> Wrong: every box.</source>
        <translation> Faux : toutes les cases.</translation>
    </message>
    <message>
        <source> Wrong: {boxes}.</source>
        <translation> Faux : {boxes}.</translation>
    </message>
    <message>
        <source> 1 more follows from your earlier answers.</source>
        <translation> 1 de plus découle de tes réponses précédentes.</translation>
    </message>
    <message>
        <source> {count} more follow from your earlier answers.</source>
        <translation> {count} de plus découlent de tes réponses précédentes.</translation>
    </message>
    <message>
        <source>{percent} percent right.</source>
        <translation>{percent} pour cent justes.</translation>
    </message>
    <message>
        <source>about {value}</source>
        <translation>environ {value}</translation>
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
        <translation>où</translation>
    </message>
    <message>
        <source>and</source>
        <translation>et</translation>
    </message>
    <message>
        <source>Start here: {symbol} ({quantity}).</source>
        <translation>Commence ici : {symbol} ({quantity}).</translation>
    </message>
    <message>
        <source>Why:</source>
        <translation>Pourquoi :</translation>
    </message>
    <message>
        <source>the source (V1 on the drawing)</source>
        <translation>le générateur (U1 sur le schéma)</translation>
    </message>
    <message>
        <source>type it as {value}</source>
        <translation>tape-le ainsi : {value}</translation>
    </message>
    <message>
        <source>{right} of {boxes} right; 1 more follows from your own earlier answers.</source>
        <translation>{right} sur {boxes} justes ; 1 de plus découle de tes propres réponses précédentes.</translation>
    </message>
    <message>
        <source>{right} of {boxes} right; {follows} more follow from your own earlier answers.</source>
        <translation>{right} sur {boxes} justes ; {follows} de plus découlent de tes propres réponses précédentes.</translation>
    </message>
    <message>
        <source>{right} of {boxes} right.</source>
        <translation>{right} sur {boxes} justes.</translation>
    </message>
    <message>
        <source>or</source>
        <translation>ou</translation>
    </message>
    <message>
        <source>the source</source>
        <translation>le générateur</translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message>
        <source>Problem %1: %2    Code %3</source>
        <translation>Exercice %1 : %2    Code %3</translation>
    </message>
    <message>
        <source>Name: ______________________________</source>
        <translation>Nom : ______________________________</translation>
    </message>
    <message>
        <source>Name: %1</source>
        <translation>Nom : %1</translation>
    </message>
    <message>
        <source>    Level: %1</source>
        <translation>    Niveau : %1</translation>
    </message>
    <message>
        <source>    Problem %1 of %2</source>
        <translation>    Exercice %1 sur %2</translation>
    </message>
    <message>
        <source>Write each answer to four significant figures, in the unit its row gives (Ω, A, V or W): 2.291E6 or 2291000 for 2.291 MΩ. An answer within 3 % of the exact value is right.</source>
        <translation>Écris chaque réponse avec quatre chiffres significatifs, dans l’unité de sa ligne (Ω, A, V ou W) : 2.291E6 ou 2291000 pour 2,291 MΩ. Une réponse à moins de 3 % de la valeur exacte est juste.</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Symbole</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Grandeur</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unité</translation>
    </message>
    <message>
        <source>Your answer</source>
        <translation>Ta réponse</translation>
    </message>
    <message>
        <source>Working:</source>
        <translation>Calculs :</translation>
    </message>
    <message>
        <source>Answer key</source>
        <translation>Corrigé</translation>
    </message>
    <message>
        <source>Each range is what the marking takes as right; its printed edges are right too.</source>
        <translation>Chaque intervalle est ce qui est compté juste ; ses bornes imprimées sont justes aussi.</translation>
    </message>
    <message>
        <source>Problem %1, %2</source>
        <translation>Exercice %1, %2</translation>
    </message>
    <message>
        <source>Ohmira worksheet: %1</source>
        <translation>Fiche Ohmira : %1</translation>
    </message>
    <message>
        <source>The picture marks the battery V1; in the answers V1 is the %1.</source>
        <translation>Le schéma nomme la pile U1 ; dans les réponses, U1 est la %1.</translation>
    </message>
    <message>
        <source>right from %1 to %2 (%3)</source>
        <translation>juste de %1 à %2 (%3)</translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>Page %1</translation>
    </message>
    <message>
        <source>Level: %1    %2</source>
        <translation>Niveau : %1    %2</translation>
    </message>
    <message>
        <source>Problem %1: %2</source>
        <translation>Exercice %1 : %2</translation>
    </message>
    <message>
        <source>Code %1</source>
        <translation>Code %1</translation>
    </message>
    <message>
        <source>Circuit: %1</source>
        <translation>Circuit : %1</translation>
    </message>
    <message>
        <source>Problem %1</source>
        <translation>Exercice %1</translation>
    </message>
    <message>
        <source>%1 = %2 V, the battery</source>
        <translation>%1 = %2 V, la pile</translation>
    </message>
</context>
<context>
    <name>ohmira::CalculatorWindow</name>
    <message>
        <source>Copied.</source>
        <translation>Copié.</translation>
    </message>
    <message>
        <source>Seven</source>
        <translation>Sept</translation>
    </message>
    <message>
        <source>Eight</source>
        <translation>Huit</translation>
    </message>
    <message>
        <source>Nine</source>
        <translation>Neuf</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Clear entry</source>
        <translation>Effacer l’entrée</translation>
    </message>
    <message>
        <source>Four</source>
        <translation>Quatre</translation>
    </message>
    <message>
        <source>Five</source>
        <translation>Cinq</translation>
    </message>
    <message>
        <source>Six</source>
        <translation>Six</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Additionner</translation>
    </message>
    <message>
        <source>Subtract</source>
        <translation>Soustraire</translation>
    </message>
    <message>
        <source>One</source>
        <translation>Un</translation>
    </message>
    <message>
        <source>Two</source>
        <translation>Deux</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>Trois</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>Multiplier</translation>
    </message>
    <message>
        <source>Divide</source>
        <translation>Diviser</translation>
    </message>
    <message>
        <source>Zero</source>
        <translation>Zéro</translation>
    </message>
    <message>
        <source>Decimal point</source>
        <translation>Séparateur décimal</translation>
    </message>
    <message>
        <source>Equals</source>
        <translation>Égal</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Pour cent</translation>
    </message>
    <message>
        <source>Paste Answer to Clipboard</source>
        <translation>Copier la réponse dans le presse-papiers</translation>
    </message>
    <message>
        <source>Paste answer to clipboard</source>
        <translation>Copier la réponse dans le presse-papiers</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Calculatrice</translation>
    </message>
    <message>
        <source>Calculator readout</source>
        <translation>Affichage de la calculatrice</translation>
    </message>
</context>
<context>
    <name>ohmira::ExerciseWindow</name>
    <message>
        <source>The last problem of assignment %1. Hand it in from the main menu: File, Hand In.</source>
        <translation>Le dernier exercice du devoir %1. Rends-le depuis le menu principal : Fichier, Rendre.</translation>
    </message>
    <message>
        <source>Problem %1 of assignment %2: Another Problem goes on to the next one.</source>
        <translation>Exercice %1 du devoir %2 : « Autre exercice » passe au suivant.</translation>
    </message>
    <message>
        <source>Problem %1 of %2</source>
        <translation>Exercice %1 sur %2</translation>
    </message>
    <message>
        <source>No more hints.</source>
        <translation>Plus d’indices.</translation>
    </message>
    <message>
        <source>Back to the first wrong box.</source>
        <translation>Retour à la première case fausse.</translation>
    </message>
    <message>
        <source>Back to the last wrong box.</source>
        <translation>Retour à la dernière case fausse.</translation>
    </message>
    <message>
        <source>No code: share these values as a circuit file</source>
        <translation>Pas de code&#xa0;: partage ces valeurs dans un fichier de circuit</translation>
    </message>
    <message>
        <source>&amp;Worked Solution</source>
        <translation>&amp;Solution détaillée</translation>
    </message>
    <message>
        <source>H&amp;int</source>
        <translation>&amp;Indice</translation>
    </message>
    <message>
        <source>Every box has an answer. Click in a box to get a hint for it.</source>
        <translation>Chaque case a une réponse. Clique dans une case pour obtenir un indice.</translation>
    </message>
    <message>
        <source>&amp;Problem</source>
        <translation>&amp;Exercice</translation>
    </message>
    <message>
        <source>&amp;Copy Code</source>
        <translation>&amp;Copier le code</translation>
    </message>
    <message>
        <source>&amp;Open by Code...</source>
        <translation>&amp;Ouvrir par un code...</translation>
    </message>
    <message>
        <source>Calculator (Alt+C)</source>
        <translation>Calculatrice (Alt+C)</translation>
    </message>
    <message>
        <source>Code %1</source>
        <translation>Code %1</translation>
    </message>
    <message>
        <source>History problem: point here to read it</source>
        <translation>Problème d’historique : pointe ici pour le lire</translation>
    </message>
    <message>
        <source>Unavailable until you check your answers</source>
        <translation>Indisponible tant que tu n’as pas vérifié tes réponses</translation>
    </message>
    <message>
        <source>Say Score Again</source>
        <translation>Redire le score</translation>
    </message>
    <message>
        <source>Next Wrong Box</source>
        <translation>Case fausse suivante</translation>
    </message>
    <message>
        <source>Previous Wrong Box</source>
        <translation>Case fausse précédente</translation>
    </message>
    <message>
        <source>Worked Solution, unavailable until you check your answers</source>
        <translation>Solution détaillée, indisponible tant que tu n’as pas vérifié tes réponses</translation>
    </message>
    <message>
        <source>Worked Solution (F2)</source>
        <translation>Solution détaillée (F2)</translation>
    </message>
    <message>
        <source>No score yet: check your answers first.</source>
        <translation>Pas encore de score : vérifie d’abord tes réponses.</translation>
    </message>
    <message>
        <source>No boxes marked yet: check your answers first.</source>
        <translation>Aucune case corrigée pour l’instant : vérifie d’abord tes réponses.</translation>
    </message>
    <message>
        <source>No wrong boxes.</source>
        <translation>Aucune case fausse.</translation>
    </message>
    <message>
        <source>New problem: %1</source>
        <translation>Nouvel exercice : %1</translation>
    </message>
</context>
<context>
    <name>ohmira::Forms</name>
    <message>
        <source>Nothing can be handed in: this copy of Ohmira keeps no progress history.</source>
        <translation>Rien ne peut être rendu : cet Ohmira ne garde pas d’historique des progrès.</translation>
    </message>
</context>
<context>
    <name>ohmira::HandInWindow</name>
    <message>
        <source>Hand In</source>
        <translation>Rendre</translation>
    </message>
    <message>
        <source>&amp;Assignment to hand in:</source>
        <translation>&amp;Devoir à rendre :</translation>
    </message>
    <message>
        <source>Your checks of the assignment&apos;s problems go in one file for your teacher, with the name you gave in Progress.</source>
        <translation>Tes vérifications des exercices du devoir vont dans un fichier pour ton professeur, avec le nom donné dans Progrès.</translation>
    </message>
    <message>
        <source>&amp;Hand In...</source>
        <translation>&amp;Rendre...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <source>Writing %1...</source>
        <translation>Écriture de %1...</translation>
    </message>
</context>
<context>
    <name>ohmira::HelpWindow</name>
    <message>
        <source>&amp;Series Circuit</source>
        <translation>Circuit en &amp;série</translation>
    </message>
    <message>
        <source>&amp;Parralell</source>
        <translation>Circuit en &amp;dérivation</translation>
    </message>
    <message>
        <source>S&amp;eries-Parallel</source>
        <translation>Circuit mi&amp;xte</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Page d&apos;aide</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Closes the help; so does Escape</source>
        <translation>Ferme l&apos;aide, comme Échap</translation>
    </message>
</context>
<context>
    <name>ohmira::MainMenuWindow</name>
    <message>
        <source>New &amp;Assignment...</source>
        <translation>Nouveau de&amp;voir...</translation>
    </message>
    <message>
        <source>&amp;Open Assignment...</source>
        <translation>&amp;Ouvrir un devoir...</translation>
    </message>
    <message>
        <source>&amp;Hand In...</source>
        <translation>&amp;Rendre...</translation>
    </message>
    <message>
        <source>Lan&amp;guage</source>
        <translation>&amp;Langue</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Système</translation>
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
        <translation>   Voici Ohmira, un programme pour t’entraîner à calculer les circuits en courant<byte value="xd"/>
continu. Clique sur un des boutons ci-dessous et tu recevras des exercices<byte value="xd"/>
sur les circuits. Quand tu as fini, clique sur « Vérifier les réponses »<byte value="xd"/>
et tes réponses seront vérifiées.<byte value="xd"/>
   Le programme a une calculatrice simple, mais le mieux est d’utiliser une<byte value="xd"/>
calculatrice scientifique qui sait calculer des formules.<byte value="xd"/>
Tape tes réponses dans les cases, en volts, ampères et watts seulement.<byte value="xd"/>
Tu peux utiliser la notation scientifique ou ingénieur.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Ohmira
Practice in direct-current circuit analysis</source>
        <translation>Ohmira
Exercices de calcul des circuits en courant continu</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Series Circuit</source>
        <translation>Circuit en &amp;série</translation>
    </message>
    <message>
        <source>&amp;Parallel Circuit</source>
        <translation>Circuit en &amp;dérivation</translation>
    </message>
    <message>
        <source>&amp;Combined Circuit</source>
        <translation>Circuit &amp;mixte</translation>
    </message>
    <message>
        <source>P&amp;rogress...</source>
        <translation>&amp;Progrès...</translation>
    </message>
    <message>
        <source>Open Problem by Co&amp;de...</source>
        <translation>Ouvrir un exercice par son &amp;code...</translation>
    </message>
    <message>
        <source>Practise &amp;Next</source>
        <translation>À travailler &amp;ensuite</translation>
    </message>
    <message>
        <source>Print &amp;Worksheets...</source>
        <translation>Imprimer des &amp;fiches...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;À propos</translation>
    </message>
    <message>
        <source>&amp;Level</source>
        <translation>&amp;Niveau</translation>
    </message>
    <message>
        <source>&amp;Classic</source>
        <translation>&amp;Classique</translation>
    </message>
    <message>
        <source>&amp;Starter</source>
        <translation>&amp;Débutant</translation>
    </message>
    <message>
        <source>S&amp;tandard</source>
        <translation>&amp;Standard</translation>
    </message>
    <message>
        <source>&amp;Advanced</source>
        <translation>&amp;Avancé</translation>
    </message>
    <message>
        <source>Series Circuit</source>
        <translation>Circuit en série</translation>
    </message>
    <message>
        <source>Parallel Circuit</source>
        <translation>Circuit en dérivation</translation>
    </message>
    <message>
        <source>Series-Parallel Circuit</source>
        <translation>Circuit mixte</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Introduction</source>
        <translation>Introduction</translation>
    </message>
    <message>
        <source>Level: %1.</source>
        <translation>Niveau : %1.</translation>
    </message>
    <message>
        <source>&amp;Own Circuit...</source>
        <translation>Circuit &amp;personnel...</translation>
    </message>
</context>
<context>
    <name>ohmira::NewAssignmentWindow</name>
    <message>
        <source>New Assignment</source>
        <translation>Nouveau devoir</translation>
    </message>
    <message>
        <source>Mixed: the three circuits in turn</source>
        <translation>Mélangé : les trois circuits à tour de rôle</translation>
    </message>
    <message>
        <source>Series circuit</source>
        <translation>Circuit en série</translation>
    </message>
    <message>
        <source>Parallel circuit</source>
        <translation>Circuit en dérivation</translation>
    </message>
    <message>
        <source>Series-parallel circuit</source>
        <translation>Circuit mixte</translation>
    </message>
    <message>
        <source>&amp;Exercises:</source>
        <translation>&amp;Exercices :</translation>
    </message>
    <message>
        <source>&amp;Level:</source>
        <translation>&amp;Niveau :</translation>
    </message>
    <message>
        <source>&amp;Problems:</source>
        <translation>N&amp;ombre d’exercices :</translation>
    </message>
    <message>
        <source>Assignment code</source>
        <translation>Code du devoir</translation>
    </message>
    <message>
        <source>&amp;Make Code</source>
        <translation>Créer le &amp;code</translation>
    </message>
    <message>
        <source>&amp;Copy Code</source>
        <translation>Co&amp;pier le code</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Give your class the code %1: %2 problems, %3, at the %4 level. Each learner opens it with File, Open Assignment, and hands it in with File, Hand In.</source>
        <translation>Donne à ta classe le code %1 : %2 exercices, %3, au niveau %4. Chaque élève l’ouvre avec Fichier, Ouvrir un devoir, et le rend avec Fichier, Rendre.</translation>
    </message>
</context>
<context>
    <name>ohmira::OpenAssignmentWindow</name>
    <message>
        <source>Open Assignment</source>
        <translation>Ouvrir un devoir</translation>
    </message>
    <message>
        <source>&amp;Type the assignment code your teacher gave you:</source>
        <translation>&amp;Tape le code du devoir donné par ton professeur :</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Ouvrir</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>ohmira::OwnCircuitEditor</name>
    <message>
        <source>Starter</source>
        <translation>Débutant</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avancé</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Classique</translation>
    </message>
    <message>
        <source>Own Circuit</source>
        <translation>Circuit personnel</translation>
    </message>
    <message>
        <source>&amp;Circuit:</source>
        <translation>&amp;Circuit :</translation>
    </message>
    <message>
        <source>P&amp;arts:</source>
        <translation>&amp;Éléments :</translation>
    </message>
    <message>
        <source>Add in &amp;Series</source>
        <translation>Ajouter en &amp;série</translation>
    </message>
    <message>
        <source>Add in Para&amp;llel</source>
        <translation>Ajouter en &amp;dérivation</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Retirer</translation>
    </message>
    <message>
        <source>Se&amp;t Value</source>
        <translation>Donner la &amp;valeur</translation>
    </message>
    <message>
        <source>Val&amp;ue:</source>
        <translation>Vale&amp;ur :</translation>
    </message>
    <message>
        <source>Typed &amp;values:</source>
        <translation>Valeurs &amp;tapées :</translation>
    </message>
    <message>
        <source>Values</source>
        <translation>Valeurs</translation>
    </message>
    <message>
        <source>&amp;Drawn at level:</source>
        <translation>Tirées au &amp;niveau :</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>Rou&amp;nd answers</source>
        <translation>Résu&amp;ltats ronds</translation>
    </message>
    <message>
        <source>Ne&amp;w Draw</source>
        <translation>Nouveau tira&amp;ge</translation>
    </message>
    <message>
        <source>&amp;Given in place of the source:</source>
        <translation>Donné à la pl&amp;ace du générateur :</translation>
    </message>
    <message>
        <source>Resistance to &amp;find:</source>
        <translation>Rés&amp;istance à trouver :</translation>
    </message>
    <message>
        <source>Bo&amp;xes asked (the others shown):</source>
        <translation>Cases de&amp;mandées (les autres affichées) :</translation>
    </message>
    <message>
        <source>&amp;Practise</source>
        <translation>S’e&amp;xercer</translation>
    </message>
    <message>
        <source>Cop&amp;y Code</source>
        <translation>Co&amp;pier le code</translation>
    </message>
    <message>
        <source>Sav&amp;e...</source>
        <translation>&amp;Enregistrer...</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Ouvrir...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>New values will be drawn.</source>
        <translation>De nouvelles valeurs seront tirées.</translation>
    </message>
    <message>
        <source>%1: the whole circuit, in series</source>
        <translation>%1 : tout le circuit, en série</translation>
    </message>
    <message>
        <source>%1: in series</source>
        <translation>%1 : en série</translation>
    </message>
    <message>
        <source>%1: the whole circuit, in parallel</source>
        <translation>%1 : tout le circuit, en dérivation</translation>
    </message>
    <message>
        <source>%1: in parallel</source>
        <translation>%1 : en dérivation</translation>
    </message>
    <message>
        <source>nothing: the source voltage Vs is given</source>
        <translation>rien : la tension du générateur Vs est donnée</translation>
    </message>
    <message>
        <source>the total current IT</source>
        <translation>l’intensité totale IT</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucune</translation>
    </message>
    <message>
        <source>the voltage across R%1, V%1</source>
        <translation>la tension aux bornes de R%1, V%1</translation>
    </message>
    <message>
        <source>the current through R%1, I%1</source>
        <translation>l’intensité dans R%1, I%1</translation>
    </message>
    <message>
        <source>The circuit has eight resistors, the most it can hold.</source>
        <translation>Le circuit a déjà huit résistances, le plus qu’il peut avoir.</translation>
    </message>
    <message>
        <source>Choose a resistor in the parts list to remove.</source>
        <translation>Choisis dans la liste des éléments la résistance à retirer.</translation>
    </message>
    <message>
        <source>A circuit needs at least two resistors.</source>
        <translation>Un circuit a besoin d’au moins deux résistances.</translation>
    </message>
    <message>
        <source>Choose a resistor, or the whole circuit for the source voltage.</source>
        <translation>Choisis une résistance, ou tout le circuit pour la tension du générateur.</translation>
    </message>
    <message>
        <source>%1 set: %2</source>
        <translation>%1 donnée : %2</translation>
    </message>
    <message>
        <source>These values need more figures than a code holds: save the circuit as a file.</source>
        <translation>Ces valeurs ont plus de chiffres qu’un code n’en contient : enregistre le circuit dans un fichier.</translation>
    </message>
    <message>
        <source>Code copied: %1</source>
        <translation>Code copié : %1</translation>
    </message>
    <message>
        <source>Save Circuit</source>
        <translation>Enregistrer le circuit</translation>
    </message>
    <message>
        <source>Ohmira circuits (*.ohmira)</source>
        <translation>Circuits Ohmira (*.ohmira)</translation>
    </message>
    <message>
        <source>Saved the circuit to %1.</source>
        <translation>Circuit enregistré dans %1.</translation>
    </message>
    <message>
        <source>The circuit was not saved: %1</source>
        <translation>Le circuit n’a pas été enregistré : %1</translation>
    </message>
    <message>
        <source>Open Circuit</source>
        <translation>Ouvrir un circuit</translation>
    </message>
    <message>
        <source>Opened: %1</source>
        <translation>Ouvert : %1</translation>
    </message>
    <message>
        <source>Each resistor and the source: R1=470, R2=1k, Vs=12. In place of Vs, a current or voltage measured: IT=25m, I2=5m or V3=4. With one of them and Vs, R3=? makes R3 the resistance to find.</source>
        <translation>Chaque résistance et le générateur : R1=470, R2=1k, Vs=12. À la place de Vs, une intensité ou une tension mesurée : IT=25m, I2=5m ou V3=4. Avec l’une d’elles et Vs, R3=? fait de R3 la résistance à trouver.</translation>
    </message>
</context>
<context>
    <name>ohmira::ProgressWindow</name>
    <message>
        <source>Status line: nothing new</source>
        <translation>Ligne d’état : rien de nouveau</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progrès</translation>
    </message>
    <message>
        <source>Learner</source>
        <translation>Élève</translation>
    </message>
    <message>
        <source>your name, for your teacher</source>
        <translation>ton nom, pour ton professeur</translation>
    </message>
    <message>
        <source>&amp;Learner:</source>
        <translation>É&amp;lève :</translation>
    </message>
    <message>
        <source>Class Report...</source>
        <translation>Bilan de la classe...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Working</source>
        <translation>En cours</translation>
    </message>
    <message>
        <source>Each exercise</source>
        <translation>Chaque exercice</translation>
    </message>
    <message>
        <source>Each exercise, from the first check of each problem</source>
        <translation>Chaque exercice, d’après la première vérification de chaque exercice</translation>
    </message>
    <message>
        <source>Weak spots</source>
        <translation>Points faibles</translation>
    </message>
    <message>
        <source>First-try scores over time</source>
        <translation>Scores au premier essai au fil du temps</translation>
    </message>
    <message>
        <source>Skills</source>
        <translation>Compétences</translation>
    </message>
    <message>
        <source>&amp;Practise</source>
        <translation>&amp;S’entraîner</translation>
    </message>
    <message>
        <source>%1: %2, mastery</source>
        <translation>%1 : %2, maîtrise</translation>
    </message>
    <message>
        <source>Due for review</source>
        <translation>À revoir</translation>
    </message>
    <message>
        <source>Review from %1</source>
        <translation>À revoir à partir du %1</translation>
    </message>
    <message>
        <source>Practise next: %1</source>
        <translation>À travailler ensuite : %1</translation>
    </message>
    <message>
        <source>Export CSV...</source>
        <translation>Exporter en CSV...</translation>
    </message>
    <message>
        <source>Save Report as PDF...</source>
        <translation>Enregistrer le bilan en PDF...</translation>
    </message>
    <message>
        <source>Clear History...</source>
        <translation>Effacer l’historique...</translation>
    </message>
    <message>
        <source>Reading the history...</source>
        <translation>Lecture de l’historique...</translation>
    </message>
    <message>
        <source>Your checks are not being kept.</source>
        <translation>Tes vérifications ne sont pas gardées.</translation>
    </message>
    <message>
        <source>Your checks are not being kept: %1</source>
        <translation>Tes vérifications ne sont pas gardées : %1</translation>
    </message>
    <message>
        <source>New checks cannot be kept just now: %1</source>
        <translation>Les nouvelles vérifications ne peuvent pas être gardées pour l’instant : %1</translation>
    </message>
    <message>
        <source>%1: %2 problems, mean first try %3, best %4</source>
        <translation>%1 : %2 exercices, moyenne au premier essai %3, meilleur %4</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Exporter en CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <source>Exporting the history to %1...</source>
        <translation>Export de l’historique dans %1...</translation>
    </message>
    <message>
        <source>it could not be written</source>
        <translation>il n’a pas pu être écrit</translation>
    </message>
    <message>
        <source>The history could not be exported to %1: %2</source>
        <translation>L’historique n’a pas pu être exporté dans %1 : %2</translation>
    </message>
    <message>
        <source>%1 exported to %2</source>
        <translation>%1 exportées dans %2</translation>
    </message>
    <message>
        <source>Save Report as PDF</source>
        <translation>Enregistrer le bilan en PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Fichiers PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Saving the report as %1...</source>
        <translation>Enregistrement du bilan sous %1...</translation>
    </message>
    <message>
        <source>The report could not be saved: %1</source>
        <translation>Le bilan n’a pas pu être enregistré : %1</translation>
    </message>
    <message>
        <source>Report saved as %1</source>
        <translation>Bilan enregistré sous %1</translation>
    </message>
    <message>
        <source>Clear the history of %1? The file is moved aside, not deleted, and an empty history starts.</source>
        <translation>Effacer l’historique de %1 ? Le fichier est mis de côté, pas supprimé, et un historique vide commence.</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Effacer l’historique</translation>
    </message>
    <message>
        <source>The history could not be cleared.</source>
        <translation>L’historique n’a pas pu être effacé.</translation>
    </message>
    <message>
        <source>The history could not be cleared: %1</source>
        <translation>L’historique n’a pas pu être effacé : %1</translation>
    </message>
    <message>
        <source>The old history is kept as %1</source>
        <translation>L’ancien historique est gardé sous %1</translation>
    </message>
</context>
<context>
    <name>ohmira::TextSizeItems</name>
    <message>
        <source>Lar&amp;ger Text</source>
        <translation>Texte plus &amp;grand</translation>
    </message>
    <message>
        <source>S&amp;maller Text</source>
        <translation>Texte plus pe&amp;tit</translation>
    </message>
    <message>
        <source>Normal Text S&amp;ize</source>
        <translation>T&amp;aille de texte normale</translation>
    </message>
    <message>
        <source>Text size %1 percent</source>
        <translation>Taille du texte %1 pour cent</translation>
    </message>
</context>
<context>
    <name>ohmira::ThanksWindow</name>
    <message>
        <source>Thanks!</source>
        <translation>Merci !</translation>
    </message>
    <message>
        <source>Good-Bye</source>
        <translation>Au revoir</translation>
    </message>
    <message>
        <source>Thank You For Using Ohmira!</source>
        <translation>Merci d’avoir utilisé Ohmira !</translation>
    </message>
</context>
<context>
    <name>Calculator</name>
    <message>
        <source>Calculator</source>
        <translation>Calculatrice</translation>
    </message>
    <message>
        <source>Can&apos;t divide by zero</source>
        <translation>Division par zéro impossible</translation>
    </message>
    <message>
        <source>Number too large</source>
        <translation>Nombre trop grand</translation>
    </message>
</context>
<context>
    <name>Codes</name>
    <message>
        <source>Type an assignment code: ten letters and digits, such as {code}.</source>
        <translation>Tape un code de devoir : dix lettres et chiffres, par exemple {code}.</translation>
    </message>
    <message>
        <source>This is a problem code, not an assignment code: open it with File, Open Problem by Code.</source>
        <translation>C’est un code d’exercice, pas un code de devoir : ouvre-le avec Fichier, Ouvrir un exercice par son code.</translation>
    </message>
    <message>
        <source>An assignment code has 10 letters and digits, but this has {count}. Check that none is missing or extra.</source>
        <translation>Un code de devoir a 10 lettres et chiffres, mais celui-ci en a {count}. Vérifie qu’il n’en manque aucun et qu’il n’y en a pas de trop.</translation>
    </message>
    <message>
        <source>far more</source>
        <translation>bien plus</translation>
    </message>
    <message>
        <source>This code is not for this version of Ohmira: it may come from a newer one.</source>
        <translation>Ce code n’est pas pour cette version d’Ohmira : il vient peut-être d’une version plus récente.</translation>
    </message>
    <message>
        <source>An assignment code begins with the letter A. Check the first letter.</source>
        <translation>Un code de devoir commence par la lettre A. Vérifie la première lettre.</translation>
    </message>
    <message>
        <source>A problem code never has the letter U in it. Check that letter.</source>
        <translation>Un code d’exercice ne contient jamais la lettre U. Vérifie cette lettre.</translation>
    </message>
    <message>
        <source>&quot;{character}&quot; is never in a problem code: a code has only digits and letters.</source>
        <translation>« {character} » n’est jamais dans un code d’exercice : un code n’a que des chiffres et des lettres.</translation>
    </message>
    <message>
        <source>An assignment code never has the letter U in it. Check that letter.</source>
        <translation>Un code de devoir ne contient jamais la lettre U. Vérifie cette lettre.</translation>
    </message>
    <message>
        <source>&quot;{character}&quot; is never in an assignment code: a code has only digits and letters.</source>
        <translation>« {character} » n’est jamais dans un code de devoir : un code n’a que des chiffres et des lettres.</translation>
    </message>
    <message>
        <source>A circuit code never has the letter U in it. Check that letter.</source>
        <translation>Un code de circuit ne contient jamais la lettre U. Vérifie cette lettre.</translation>
    </message>
    <message>
        <source>&quot;{character}&quot; is never in a circuit code: a code has only digits and letters.</source>
        <translation>« {character} » n’est jamais dans un code de circuit : un code n’a que des chiffres et des lettres.</translation>
    </message>
    <message>
        <source>This code has a mistake: a letter or digit is wrong, or two are swapped. Check it against the code you were given.</source>
        <translation>Ce code contient une erreur : une lettre ou un chiffre est faux, ou deux sont inversés. Compare-le au code qu’on t’a donné.</translation>
    </message>
    <message>
        <source>Type a problem code: nine letters and digits, such as {code}.</source>
        <translation>Tape un code d’exercice : neuf lettres et chiffres, par exemple {code}.</translation>
    </message>
    <message>
        <source>This is an assignment code, not a problem code: open it with File, Open Assignment.</source>
        <translation>C’est un code de devoir, pas un code d’exercice : ouvre-le avec Fichier, Ouvrir un devoir.</translation>
    </message>
    <message>
        <source>A problem code has 9 letters and digits, but this has {count}. Check that none is missing or extra.</source>
        <translation>Un code d’exercice a 9 lettres et chiffres, mais celui-ci en a {count}. Vérifie qu’il n’en manque aucun et qu’il n’y en a pas de trop.</translation>
    </message>
</context>
<context>
    <name>Exercise</name>
    <message>
        <source>Own Circuit</source>
        <translation>Circuit personnel</translation>
    </message>
    <message>
        <source>The circuit: press Ctrl+Shift+P to hear the problem</source>
        <translation>Le circuit : Ctrl+Maj+P fait entendre l’exercice</translation>
    </message>
    <message>
        <source>A source of {V1} drives R1 {R1} in series with the rest: R2 {R2} in parallel with the branch of R3 {R3} and R4 {R4} in series.</source>
        <translation>Un générateur de {V1} alimente R1 {R1} en série avec le reste : R2 {R2} en dérivation avec la branche de R3 {R3} et R4 {R4} en série.</translation>
    </message>
    <message>
        <source>R1, given resistance</source>
        <translation>R1, résistance donnée</translation>
    </message>
    <message>
        <source>R2, given resistance</source>
        <translation>R2, résistance donnée</translation>
    </message>
    <message>
        <source>R3, given resistance</source>
        <translation>R3, résistance donnée</translation>
    </message>
    <message>
        <source>R4, given resistance</source>
        <translation>R4, résistance donnée</translation>
    </message>
    <message>
        <source>V1, given source voltage</source>
        <translation>V1, tension du générateur donnée</translation>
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
        <translation>Vérifier les réponses</translation>
    </message>
    <message>
        <source>Another Problem</source>
        <translation>Autre exercice</translation>
    </message>
    <message>
        <source>Main Menu</source>
        <translation>Menu principal</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Calculatrice</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>Instructions:  Solve the circuit above, and enter your answers in the boxes.  When you&apos;re done, click on <byte value="xd"/>
&quot;Check Answers&quot;.  Correct answers will be highlighted in green, and incorrect answers in red.<byte value="xd"/>
</source>
        <translation>Consignes : résous le circuit ci-dessus et entre tes réponses dans les cases. Quand tu as fini, clique sur « Vérifier les réponses ». Les réponses justes sont surlignées en vert, les fausses en rouge.</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Consignes</translation>
    </message>
    <message>
        <source>Series-Parallel Circuit</source>
        <translation>Circuit mixte</translation>
    </message>
    <message>
        <source>Marks every answer box and shows your score; key Ctrl+Return</source>
        <translation>Corrige chaque case de réponse et affiche ton score ; touche Ctrl+Entrée</translation>
    </message>
    <message>
        <source>Draws new values and clears every answer box</source>
        <translation>Tire de nouvelles valeurs et vide chaque case de réponse</translation>
    </message>
    <message>
        <source>Closes this exercise and opens the main menu</source>
        <translation>Ferme cet exercice et ouvre le menu principal</translation>
    </message>
    <message>
        <source>Opens the calculator beside this exercise</source>
        <translation>Ouvre la calculatrice à côté de cet exercice</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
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
        <translation>Au menu principal</translation>
    </message>
    <message>
        <source>Return to Main Menu</source>
        <translation>Au menu principal</translation>
    </message>
    <message>
        <source>Instructions:  Calculate the answers to the circuit and enter your response in the appropriate box.  When you&apos;re done, click on &quot;Check Answers.&quot;  Right answers will be highlighted in green, wrong ones in red.</source>
        <translation>Consignes : calcule les grandeurs du circuit et entre chaque réponse dans la case qui convient. Quand tu as fini, clique sur « Vérifier les réponses ». Les réponses justes sont surlignées en vert, les fausses en rouge.</translation>
    </message>
    <message>
        <source>Calculations for a Parallel Circuit</source>
        <translation>Calculs sur un circuit en dérivation</translation>
    </message>
    <message>
        <source>R5, given resistance</source>
        <translation>R5, résistance donnée</translation>
    </message>
    <message>
        <source>Do Another Problem</source>
        <translation>Faire un autre exercice</translation>
    </message>
    <message>
        <source>Instructions:  Make the necessary calculations, then enter the result in the appropriate box (For an explanation of variables, see Help.)  When you&apos;re done, click on &quot;Check Answers&quot;.  Correct answers will be highlighted in green; incorrect answers in red.<byte value="xd"/>
</source>
        <translation>Consignes : fais les calculs nécessaires, puis entre chaque résultat dans la case qui convient (le sens des symboles est dans l’Aide). Quand tu as fini, clique sur « Vérifier les réponses ». Les réponses justes sont surlignées en vert, les fausses en rouge.</translation>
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
        <translation>Calculs sur un circuit en série</translation>
    </message>
    <message>
        <source>R T ohms</source>
        <translation>R T ohms</translation>
    </message>
    <message>
        <source>V R 1 volts</source>
        <translation>U R 1 volts</translation>
    </message>
    <message>
        <source>V R 2 volts</source>
        <translation>U R 2 volts</translation>
    </message>
    <message>
        <source>V R 3 volts</source>
        <translation>U R 3 volts</translation>
    </message>
    <message>
        <source>V R 4 volts</source>
        <translation>U R 4 volts</translation>
    </message>
    <message>
        <source>I T amps</source>
        <translation>I T ampères</translation>
    </message>
    <message>
        <source>I R 1 amps</source>
        <translation>I R 1 ampères</translation>
    </message>
    <message>
        <source>I R 2 amps</source>
        <translation>I R 2 ampères</translation>
    </message>
    <message>
        <source>I R 3 amps</source>
        <translation>I R 3 ampères</translation>
    </message>
    <message>
        <source>I R 4 amps</source>
        <translation>I R 4 ampères</translation>
    </message>
    <message>
        <source>P T watts</source>
        <translation>P T watts</translation>
    </message>
    <message>
        <source>P R 1 watts</source>
        <translation>P R 1 watts</translation>
    </message>
    <message>
        <source>P R 2 watts</source>
        <translation>P R 2 watts</translation>
    </message>
    <message>
        <source>P R 3 watts</source>
        <translation>P R 3 watts</translation>
    </message>
    <message>
        <source>P R 4 watts</source>
        <translation>P R 4 watts</translation>
    </message>
    <message>
        <source>{V1}{unit}: R1 {R1}, R2 {R2}, R3 {R3}, R4 {R4}.</source>
        <translation>{V1}{unit} : R1 {R1}, R2 {R2}, R3 {R3}, R4 {R4}.</translation>
    </message>
    <message>
        <source>V 1 volts</source>
        <translation>U 1 volts</translation>
    </message>
    <message>
        <source>V 2 volts</source>
        <translation>U 2 volts</translation>
    </message>
    <message>
        <source>V 3 volts</source>
        <translation>U 3 volts</translation>
    </message>
    <message>
        <source>V 4 volts</source>
        <translation>U 4 volts</translation>
    </message>
    <message>
        <source>I 1 amps</source>
        <translation>I 1 ampères</translation>
    </message>
    <message>
        <source>I 2 amps</source>
        <translation>I 2 ampères</translation>
    </message>
    <message>
        <source>I 3 amps</source>
        <translation>I 3 ampères</translation>
    </message>
    <message>
        <source>I 4 amps</source>
        <translation>I 4 ampères</translation>
    </message>
    <message>
        <source>P 1 watts</source>
        <translation>P 1 watts</translation>
    </message>
    <message>
        <source>P 2 watts</source>
        <translation>P 2 watts</translation>
    </message>
    <message>
        <source>P 3 watts</source>
        <translation>P 3 watts</translation>
    </message>
    <message>
        <source>P 4 watts</source>
        <translation>P 4 watts</translation>
    </message>
    <message>
        <source>{V1}{unit}: R1 {R1}, R2 {R2}, R3 {R3}, R4 {R4}, R5 {R5}.</source>
        <translation>{V1}{unit} : R1 {R1}, R2 {R2}, R3 {R3}, R4 {R4}, R5 {R5}.</translation>
    </message>
    <message>
        <source>I amps</source>
        <translation>I ampères</translation>
    </message>
    <message>
        <source>V 5 volts</source>
        <translation>U 5 volts</translation>
    </message>
    <message>
        <source>I 5 amps</source>
        <translation>I 5 ampères</translation>
    </message>
    <message>
        <source>T P watts</source>
        <translation>T P watts</translation>
    </message>
</context>
<context>
    <name>Hints</name>
    <message>
        <source>Read as {number}</source>
        <translation>Lu comme {number}</translation>
    </message>
    <message>
        <source>No number: this box will be marked wrong</source>
        <translation>Pas de nombre : cette case sera comptée fausse</translation>
    </message>
    <message>
        <source>{quoted} is read as {number}: type {plain} or {exponent}</source>
        <translation>{quoted} est lu comme {number} : tape {plain} ou {exponent}</translation>
    </message>
    <message>
        <source>{quoted} is read as {number}: type {plain}</source>
        <translation>{quoted} est lu comme {number} : tape {plain}</translation>
    </message>
    <message>
        <source>{quoted} is read as {number}</source>
        <translation>{quoted} est lu comme {number}</translation>
    </message>
    <message>
        <source>An invisible character stands in the number: delete the box&apos;s text and type it again</source>
        <translation>Un caractère invisible se trouve dans le nombre : efface le texte de la case et tape-le à nouveau</translation>
    </message>
    <message>
        <source>An invisible character stands before the number: delete the box&apos;s text and type it again</source>
        <translation>Un caractère invisible se trouve avant le nombre : efface le texte de la case et tape-le à nouveau</translation>
    </message>
    <message>
        <source>A no-break space stands before the number: delete it</source>
        <translation>Une espace insécable se trouve avant le nombre : efface-la</translation>
    </message>
    <message>
        <source>{readAs}: leave out the thousands separators and use a full stop{meant}</source>
        <translation>{readAs} : enlève les séparateurs de milliers et utilise un point{meant}</translation>
    </message>
    <message>
        <source>{readAs}: leave out the thousands separators{meant}</source>
        <translation>{readAs} : enlève les séparateurs de milliers{meant}</translation>
    </message>
    <message>
        <source>{readAs}: leave out the thousands separator and use a full stop{meant}</source>
        <translation>{readAs} : enlève le séparateur de milliers et utilise un point{meant}</translation>
    </message>
    <message>
        <source>{readAs}: leave out the thousands separator{meant}</source>
        <translation>{readAs} : enlève le séparateur de milliers{meant}</translation>
    </message>
    <message>
        <source>{readAs}: leave out the comma{grouped}, or use a full stop for a decimal point{decimal}</source>
        <translation>{readAs} : enlève la virgule{grouped}, ou utilise un point comme séparateur décimal{decimal}</translation>
    </message>
    <message>
        <source>{readAs}; for {meant}, leave out the separator</source>
        <translation>{readAs} ; pour {meant}, enlève le séparateur</translation>
    </message>
    <message>
        <source>{readAs}: use a full stop{meant}</source>
        <translation>{readAs} : utilise un point{meant}</translation>
    </message>
    <message>
        <source>{quoted} is too large to read: this box will be marked wrong</source>
        <translation>{quoted} est trop grand pour être lu : cette case sera comptée fausse</translation>
    </message>
    <message>
        <source>{quoted} is read as {number}: letters after the number are ignored</source>
        <translation>{quoted} est lu comme {number} : les lettres après le nombre ne comptent pas</translation>
    </message>
    <message>
        <source>{quoted} is read as {number}: the rest is ignored</source>
        <translation>{quoted} est lu comme {number} : le reste ne compte pas</translation>
    </message>
    <message>
        <source>Colour from the last check: Right</source>
        <translation>Couleur de la dernière vérification : Juste</translation>
    </message>
    <message>
        <source>Colour from the last check: Wrong</source>
        <translation>Couleur de la dernière vérification : Faux</translation>
    </message>
    <message>
        <source>The voltage across a resistor is the current through it times its resistance.</source>
        <translation>La tension aux bornes d’une résistance est l’intensité qui la traverse multipliée par sa résistance.</translation>
    </message>
    <message>
        <source>Nothing branches off in a series circuit, so the current through each resistor is the circuit&apos;s one current.</source>
        <translation>Rien ne se divise dans un circuit en série : l’intensité dans chaque résistance est la seule intensité du circuit.</translation>
    </message>
    <message>
        <source>In a series circuit the resistances simply add up to the total resistance.</source>
        <translation>Dans un circuit en série, les résistances s’additionnent simplement pour donner la résistance totale.</translation>
    </message>
    <message>
        <source>In a series circuit the same current flows through every resistor.</source>
        <translation>Dans un circuit en série, le même courant traverse chaque résistance.</translation>
    </message>
    <message>
        <source>The power the source gives is its voltage times the current it drives.</source>
        <translation>La puissance que donne le générateur est sa tension multipliée par l’intensité qu’il fait circuler.</translation>
    </message>
    <message>
        <source>In a parallel circuit every branch has the whole source voltage across it.</source>
        <translation>Dans un circuit en dérivation, chaque branche a toute la tension du générateur à ses bornes.</translation>
    </message>
    <message>
        <source>Each branch current is the branch&apos;s voltage divided by its resistance.</source>
        <translation>L’intensité dans chaque branche est la tension de la branche divisée par sa résistance.</translation>
    </message>
    <message>
        <source>A resistor&apos;s power is the current through it times the voltage across it; in parallel that voltage is the source voltage.</source>
        <translation>La puissance d’une résistance est l’intensité qui la traverse multipliée par la tension à ses bornes ; en dérivation, cette tension est la tension du générateur.</translation>
    </message>
    <message>
        <source>In parallel the total resistance is less than the smallest resistance: add 1/R for each resistor, then divide 1 by the sum.</source>
        <translation>En dérivation, la résistance totale est plus petite que la plus petite résistance : additionne 1/R pour chaque résistance, puis divise 1 par la somme.</translation>
    </message>
    <message>
        <source>The current from the source splits between the branches: the total current is all the branch currents added up.</source>
        <translation>Le courant du générateur se partage entre les branches : l’intensité totale est la somme des intensités de toutes les branches.</translation>
    </message>
    <message>
        <source>The total power is the total current times the source voltage.</source>
        <translation>La puissance totale est l’intensité totale multipliée par la tension du générateur.</translation>
    </message>
    <message>
        <source>A resistor&apos;s power is the voltage across it times the current through it.</source>
        <translation>La puissance d’une résistance est la tension à ses bornes multipliée par l’intensité qui la traverse.</translation>
    </message>
    <message>
        <source>First take R2 in parallel with the branch R3 + R4 (Rp), then add R1, which is in series with them.</source>
        <translation>Prends d’abord R2 en dérivation avec la branche R3 + R4 (Rp), puis ajoute R1, qui est en série avec elles.</translation>
    </message>
    <message>
        <source>The source drives the total current through the total resistance: current is voltage divided by resistance.</source>
        <translation>Le générateur fait passer l’intensité totale à travers la résistance totale : l’intensité est la tension divisée par la résistance.</translation>
    </message>
    <message>
        <source>The total power is the source voltage times the total current.</source>
        <translation>La puissance totale est la tension du générateur multipliée par l’intensité totale.</translation>
    </message>
    <message>
        <source>R1 is in series with the source: the whole current from the source flows through it.</source>
        <translation>R1 est en série avec le générateur : tout le courant du générateur la traverse.</translation>
    </message>
    <message>
        <source>R2 and the branch R3 + R4 are in parallel, so they have the same voltage: the total current times their combined resistance Rp, or what R1 leaves of the source voltage.</source>
        <translation>R2 et la branche R3 + R4 sont en dérivation, elles ont donc la même tension : l’intensité totale multipliée par leur résistance commune Rp, ou ce que R1 laisse de la tension du générateur.</translation>
    </message>
    <message>
        <source>R2&apos;s current is the voltage across it divided by its resistance.</source>
        <translation>L’intensité dans R2 est la tension à ses bornes divisée par sa résistance.</translation>
    </message>
    <message>
        <source>The total current splits between R2 and the branch R3 + R4: the branch&apos;s current is the branch voltage divided by the branch&apos;s resistance, R3 + R4.</source>
        <translation>L’intensité totale se partage entre R2 et la branche R3 + R4 : l’intensité de la branche est la tension de la branche divisée par la résistance de la branche, R3 + R4.</translation>
    </message>
    <message>
        <source>R3 and R4 are in series in one branch: the same current flows through both.</source>
        <translation>R3 et R4 sont en série dans une même branche : le même courant les traverse toutes les deux.</translation>
    </message>
    <message>
        <source>{formula}: the voltage given for the source</source>
        <translation>{formula} : la tension donnée pour le générateur</translation>
    </message>
    <message>
        <source>{formula}, where {result}</source>
        <translation>{formula}, où {result}</translation>
    </message>
    <message>
        <source>{formula}, or {other}</source>
        <translation>{formula}, ou {other}</translation>
    </message>
</context>
<context>
    <name>ProgressTexts</name>
    <message>
        <source>box %1</source>
        <translation>case %1</translation>
    </message>
    <message>
        <source>%1, %2: right at the first try in %3 of %4</source>
        <translation>%1, %2 : juste au premier essai dans %3 sur %4</translation>
    </message>
    <message>
        <source>Problems done</source>
        <translation>Exercices faits</translation>
    </message>
    <message>
        <source>Mean first try</source>
        <translation>Moyenne au premier essai</translation>
    </message>
    <message>
        <source>Mean of the last ten first tries</source>
        <translation>Moyenne des dix derniers premiers essais</translation>
    </message>
    <message>
        <source>Best first try</source>
        <translation>Meilleur premier essai</translation>
    </message>
    <message>
        <source>1 check</source>
        <translation>1 vérification</translation>
    </message>
    <message>
        <source>%1 checks</source>
        <translation>%1 vérifications</translation>
    </message>
    <message>
        <source>Each point is the first try at one problem.</source>
        <translation>Chaque point est le premier essai d’un exercice.</translation>
    </message>
    <message>
        <source>Each point is the mean of the first tries at %1 problems in a row.</source>
        <translation>Chaque point est la moyenne des premiers essais de %1 exercices à la suite.</translation>
    </message>
    <message>
        <source>%1 for the series circuit</source>
        <translation>%1 pour le circuit en série</translation>
    </message>
    <message>
        <source>%1 for the parallel circuit</source>
        <translation>%1 pour le circuit en dérivation</translation>
    </message>
    <message>
        <source>%1 for the series-parallel circuit</source>
        <translation>%1 pour le circuit mixte</translation>
    </message>
    <message>
        <source>Each point is the mean of the first tries at several problems in a row: %1.</source>
        <translation>Chaque point est la moyenne des premiers essais de plusieurs exercices à la suite : %1.</translation>
    </message>
    <message>
        <source>No checks yet. Every &quot;Check Answers&quot; in an exercise is kept here: once you have checked a problem, its score shows in the summary and on a chart.</source>
        <translation>Pas encore de vérification. Chaque « Vérifier les réponses » d’un exercice est gardé ici : dès que tu as vérifié un exercice, son score apparaît dans le résumé et sur un graphique.</translation>
    </message>
    <message>
        <source>No weak spots yet: a quantity is weighed here once you have answered it at the first try of three problems.</source>
        <translation>Pas encore de points faibles : une grandeur est évaluée ici dès que tu y as répondu au premier essai de trois exercices.</translation>
    </message>
    <message>
        <source>%1 (series): right at the first try in %2 of %3</source>
        <translation>%1 (en série) : juste au premier essai dans %2 sur %3</translation>
    </message>
    <message>
        <source>%1 (parallel): right at the first try in %2 of %3</source>
        <translation>%1 (en dérivation) : juste au premier essai dans %2 sur %3</translation>
    </message>
    <message>
        <source>%1 (series-parallel): right at the first try in %2 of %3</source>
        <translation>%1 (circuit mixte) : juste au premier essai dans %2 sur %3</translation>
    </message>
    <message>
        <source>%1: %2 of %3 series problem</source>
        <translation>%1 : %2 sur %3 exercice en série</translation>
    </message>
    <message>
        <source>%1: %2 of %3 series problems</source>
        <translation>%1 : %2 sur %3 exercices en série</translation>
    </message>
    <message>
        <source>%1: %2 of %3 parallel problem</source>
        <translation>%1 : %2 sur %3 exercice en dérivation</translation>
    </message>
    <message>
        <source>%1: %2 of %3 parallel problems</source>
        <translation>%1 : %2 sur %3 exercices en dérivation</translation>
    </message>
    <message>
        <source>%1: %2 of %3 series-parallel problem</source>
        <translation>%1 : %2 sur %3 exercice mixte</translation>
    </message>
    <message>
        <source>%1: %2 of %3 series-parallel problems</source>
        <translation>%1 : %2 sur %3 exercices mixtes</translation>
    </message>
    <message>
        <source>series</source>
        <translation>En série</translation>
    </message>
    <message>
        <source>parallel</source>
        <translation>En dérivation</translation>
    </message>
    <message>
        <source>series-parallel</source>
        <translation>Circuit mixte</translation>
    </message>
    <message>
        <source>%1 first try: %2 percent over 1 problem</source>
        <translation>%1 premier essai : %2 pour cent sur 1 exercice</translation>
    </message>
    <message>
        <source>%1 first tries stayed at %2 percent over %3 problems</source>
        <translation>%1 : les premiers essais sont restés à %2 pour cent sur %3 exercices</translation>
    </message>
    <message>
        <source>%1 first tries rose from %2 to %3 percent over %4 problems</source>
        <translation>%1 : les premiers essais sont montés de %2 à %3 pour cent sur %4 exercices</translation>
    </message>
    <message>
        <source>%1 first tries fell from %2 to %3 percent over %4 problems</source>
        <translation>%1 : les premiers essais sont passés de %2 à %3 pour cent sur %4 exercices</translation>
    </message>
    <message>
        <source>First-try score</source>
        <translation>Score au premier essai</translation>
    </message>
    <message>
        <source>Checked</source>
        <translation>Vérifié</translation>
    </message>
    <message>
        <source>Ohmira: progress report</source>
        <translation>Ohmira : bilan des progrès</translation>
    </message>
    <message>
        <source>Learner: %1</source>
        <translation>Élève : %1</translation>
    </message>
    <message>
        <source>Made %1 (UTC). %2 of %3.</source>
        <translation>Fait le %1 (UTC). %2 sur %3.</translation>
    </message>
    <message>
        <source>1 problem</source>
        <translation>1 exercice</translation>
    </message>
    <message>
        <source>%1 problems</source>
        <translation>%1 exercices</translation>
    </message>
    <message>
        <source>Each exercise, from the first check of each problem</source>
        <translation>Chaque exercice, d’après la première vérification de chaque exercice</translation>
    </message>
    <message>
        <source>Exercise</source>
        <translation>Exercice</translation>
    </message>
    <message>
        <source>Weak spots</source>
        <translation>Points faibles</translation>
    </message>
    <message>
        <source>First-try scores over time</source>
        <translation>Scores au premier essai au fil du temps</translation>
    </message>
    <message>
        <source>%1 cannot be written as PDF</source>
        <translation>%1 ne peut pas être écrit en PDF</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>%1 ne peut pas être écrit : %2</translation>
    </message>
</context>
<context>
    <name>Score</name>
    <message>
        <source>Your Final Score is {score}</source>
        <translation>Ton score final : {score}</translation>
    </message>
</context>
<context>
    <name>ohmira::ClassReportWindow</name>
    <message>
        <source>Class Report</source>
        <translation>Bilan de la classe</translation>
    </message>
    <message>
        <source>The learners&apos; exported CSV &amp;files (their checks, and their answers too if you have them) and hand-ins:</source>
        <translation>Les &amp;fichiers CSV exportés par les élèves (leurs vérifications, et aussi leurs réponses si tu les as) et les devoirs rendus :</translation>
    </message>
    <message>
        <source>&amp;Add Files...</source>
        <translation>&amp;Ajouter des fichiers...</translation>
    </message>
    <message>
        <source>&amp;Remove All</source>
        <translation>&amp;Tout retirer</translation>
    </message>
    <message>
        <source>&amp;Save Report...</source>
        <translation>&amp;Enregistrer le bilan...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Learners&apos; Files</source>
        <translation>Fichiers des élèves</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <source>Add the learners&apos; files first.</source>
        <translation>Ajoute d’abord les fichiers des élèves.</translation>
    </message>
    <message>
        <source>Save Class Report</source>
        <translation>Enregistrer le bilan de la classe</translation>
    </message>
    <message>
        <source>PDF files (*.pdf);;CSV files (*.csv)</source>
        <translation>Fichiers PDF (*.pdf);;Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <source>. Nothing was written.</source>
        <translation>. Rien n’a été écrit.</translation>
    </message>
    <message>
        <source>Reading %1 files...</source>
        <translation>Lecture de %1 fichiers...</translation>
    </message>
    <message>
        <source>Saved the report on %1 learners to %2.</source>
        <translation>Bilan de %1 élèves enregistré dans %2.</translation>
    </message>
</context>
<context>
    <name>ohmira::OpenCodeWindow</name>
    <message>
        <source>Open Problem by Code</source>
        <translation>Ouvrir un exercice par son code</translation>
    </message>
    <message>
        <source>&amp;Type the problem code you were given:</source>
        <translation>&amp;Tape le code d’exercice qu’on t’a donné :</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Ouvrir</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>ohmira::WorkedSolutionWindow</name>
    <message>
        <source>nothing typed</source>
        <translation>rien de tapé</translation>
    </message>
    <message>
        <source>Worked Solution</source>
        <translation>Solution détaillée</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Worked solution</source>
        <translation>Solution détaillée</translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>Étapes</translation>
    </message>
    <message>
        <source>Each answer box in working order: the arrow keys go from step to step, Escape closes</source>
        <translation>Chaque case de réponse dans l’ordre du calcul : les flèches passent d’une étape à l’autre, Échap ferme</translation>
    </message>
    <message>
        <source>Closes the worked solution; so does Escape</source>
        <translation>Ferme la solution détaillée ; Échap aussi</translation>
    </message>
    <message>
        <source>Start here</source>
        <translation>Commence ici</translation>
    </message>
    <message>
        <source>Check your answers first.</source>
        <translation>Vérifie d’abord tes réponses.</translation>
    </message>
    <message>
        <source>Problem code: %1 · Level: %2</source>
        <translation>Code de l’exercice : %1 · Niveau : %2</translation>
    </message>
    <message>
        <source>Given:</source>
        <translation>Données :</translation>
    </message>
    <message>
        <source>%1 — your %2: %3</source>
        <translation>%1 — ta réponse %2 : %3</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Juste</translation>
    </message>
    <message>
        <source>Your answer: %1 %2</source>
        <translation>Ta réponse : %1 %2</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Faux</translation>
    </message>
    <message>
        <source>%1: %2, %3 (start here)</source>
        <translation>%1 : %2, %3 (commence ici)</translation>
    </message>
    <message>
        <source>%1: %2, %3</source>
        <translation>%1 : %2, %3</translation>
    </message>
    <message>
        <source>Start here.</source>
        <translation>Commence ici.</translation>
    </message>
    <message>
        <source>%1, %2: %3.</source>
        <translation>%1, %2 : %3.</translation>
    </message>
    <message>
        <source>Your answer: %1.</source>
        <translation>Ta réponse : %1.</translation>
    </message>
    <message>
        <source>Circuit: %1 · Code: %2</source>
        <translation>Circuit : %1 · Code : %2</translation>
    </message>
</context>
<context>
    <name>ohmira::WorksheetsWindow</name>
    <message>
        <source>Print Worksheets</source>
        <translation>Imprimer des fiches</translation>
    </message>
    <message>
        <source>&amp;Exercise:</source>
        <translation>&amp;Exercice :</translation>
    </message>
    <message>
        <source>&amp;Count of learners:</source>
        <translation>&amp;Nombre d’élèves :</translation>
    </message>
    <message>
        <source>Problems on each shee&amp;t:</source>
        <translation>Exercices par &amp;fiche :</translation>
    </message>
    <message>
        <source>new problems each time</source>
        <translation>de nouveaux exercices à chaque fois</translation>
    </message>
    <message>
        <source>Same problems &amp;again from seed:</source>
        <translation>Mêmes exercices à partir de la &amp;graine :</translation>
    </message>
    <message>
        <source>&amp;Level:</source>
        <translation>Ni&amp;veau :</translation>
    </message>
    <message>
        <source>none: no names printed</source>
        <translation>aucune : aucun nom imprimé</translation>
    </message>
    <message>
        <source>Class list file (one &amp;name a line):</source>
        <translation>Liste de la classe (un &amp;nom par ligne) :</translation>
    </message>
    <message>
        <source>Pape&amp;r:</source>
        <translation>Pa&amp;pier :</translation>
    </message>
    <message>
        <source>Worksheet with the &amp;answer key</source>
        <translation>Fiche avec le &amp;corrigé</translation>
    </message>
    <message>
        <source>&amp;Save Worksheet...</source>
        <translation>Enre&amp;gistrer la fiche...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimer...</translation>
    </message>
    <message>
        <source>Save &amp;Quiz File...</source>
        <translation>Enregistrer le &amp;quiz...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>The seed must be a whole number, such as 2026.</source>
        <translation>La graine doit être un nombre entier, par exemple 2026.</translation>
    </message>
    <message>
        <source>Ohmira worksheet</source>
        <translation>Fiche Ohmira</translation>
    </message>
    <message>
        <source>Save Quiz File</source>
        <translation>Enregistrer le quiz</translation>
    </message>
    <message>
        <source>Save Worksheet</source>
        <translation>Enregistrer la fiche</translation>
    </message>
    <message>
        <source>Moodle XML files (*.xml)</source>
        <translation>Fichiers XML Moodle (*.xml)</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Fichiers PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Printing to %1...</source>
        <translation>Impression sur %1...</translation>
    </message>
    <message>
        <source>Writing %1...</source>
        <translation>Écriture de %1...</translation>
    </message>
    <message>
        <source>. Nothing was written.</source>
        <translation>. Rien n’a été écrit.</translation>
    </message>
    <message>
        <source>Printing to %1 failed.</source>
        <translation>L’impression sur %1 a échoué.</translation>
    </message>
    <message>
        <source>Printed %1 problems on %2.</source>
        <translation>%1 exercices imprimés sur %2.</translation>
    </message>
    <message>
        <source>Saved %1 problems to %2.</source>
        <translation>%1 exercices enregistrés dans %2.</translation>
    </message>
</context>
<context>
    <name>Own circuits</name>
    <message>
        <source>{circuit}. Given: {values}.</source>
        <translation>{circuit}. Données : {values}.</translation>
    </message>
    <message>
        <source>{problem} Find {resistor}.</source>
        <translation>{problem} Trouve {resistor}.</translation>
    </message>
    <message>
        <source>Work from the inside out: find each group&apos;s resistance, the innermost first. In series resistances add up; in parallel add 1/R for each part, then divide 1 by the sum.</source>
        <translation>Travaille de l’intérieur vers l’extérieur : trouve la résistance de chaque groupe, le plus intérieur d’abord. En série, les résistances s’additionnent ; en dérivation, additionne 1/R pour chaque partie, puis divise 1 par la somme.</translation>
    </message>
    <message>
        <source>A resistance to find is its voltage divided by the current through it.</source>
        <translation>Une résistance à chercher est sa tension divisée par l’intensité qui la traverse.</translation>
    </message>
    <message>
        <source>The current from the source is the source voltage divided by the total resistance.</source>
        <translation>L’intensité fournie par le générateur est la tension du générateur divisée par la résistance totale.</translation>
    </message>
    <message>
        <source>The current through a part is the voltage across it divided by its resistance; in series every part carries the same current.</source>
        <translation>L’intensité dans une partie est la tension à ses bornes divisée par sa résistance ; en série, chaque partie est traversée par la même intensité.</translation>
    </message>
    <message>
        <source>The source voltage is the total current times the total resistance.</source>
        <translation>La tension du générateur est l’intensité totale fois la résistance totale.</translation>
    </message>
    <message>
        <source>The voltage across a part is the current through it times its resistance; in parallel every branch has the same voltage.</source>
        <translation>La tension aux bornes d’une partie est l’intensité qui la traverse fois sa résistance ; en dérivation, chaque branche a la même tension.</translation>
    </message>
    <message>
        <source>A power is the voltage across a part times the current through it.</source>
        <translation>Une puissance est la tension aux bornes d’une partie fois l’intensité qui la traverse.</translation>
    </message>
    <message>
        <source>{list} and {part}</source>
        <translation>{list} et {part}</translation>
    </message>
    <message>
        <source>{list}, {part}</source>
        <translation>{list}, {part}</translation>
    </message>
    <message>
        <source>{list}, and {part}</source>
        <translation>{list}, ainsi que {part}</translation>
    </message>
    <message>
        <source>a parallel group of {parts}</source>
        <translation>un groupe en dérivation réunissant {parts}</translation>
    </message>
    <message>
        <source>a branch of {parts} in series</source>
        <translation>une branche en série réunissant {parts}</translation>
    </message>
    <message>
        <source>{first} in series with {second}</source>
        <translation>{first} en série avec {second}</translation>
    </message>
    <message>
        <source>{circuit}, then {part}</source>
        <translation>{circuit}, puis {part}</translation>
    </message>
    <message>
        <source>the whole circuit</source>
        <translation>tout le circuit</translation>
    </message>
    <message>
        <source>{resistor} added in series with {part}</source>
        <translation>{resistor} ajoutée en série avec {part}</translation>
    </message>
    <message>
        <source>{resistor} added in parallel with {part}</source>
        <translation>{resistor} ajoutée en dérivation avec {part}</translation>
    </message>
    <message>
        <source>{resistor} removed</source>
        <translation>{resistor} retirée</translation>
    </message>
    <message>
        <source>resistance of {part}</source>
        <translation>résistance de {part}</translation>
    </message>
    <message>
        <source>voltage across {part}</source>
        <translation>tension aux bornes de {part}</translation>
    </message>
    <message>
        <source>current through {part}</source>
        <translation>intensité dans {part}</translation>
    </message>
    <message>
        <source>power in {part}</source>
        <translation>puissance dans {part}</translation>
    </message>
    <message>
        <source>type a circuit, such as R1 + (R2 | R3)</source>
        <translation>tape un circuit, par exemple R1 + (R2 | R3)</translation>
    </message>
    <message>
        <source>&quot;{name}&quot; at character {at} is not part of a circuit: use R1 to R8, + for series, | for parallel and brackets</source>
        <translation>« {name} » au caractère {at} ne fait pas partie d’un circuit : utilise R1 à R8, + pour en série, | pour en dérivation et des parenthèses</translation>
    </message>
    <message>
        <source>&quot;{name}&quot; at character {at} is not a value of a circuit: use Vs, IT, R1 to R8, V1 to V8 or I1 to I8</source>
        <translation>« {name} » au caractère {at} n’est pas une valeur d’un circuit : utilise Vs, IT, R1 à R8, V1 à V8 ou I1 à I8</translation>
    </message>
    <message>
        <source>R at character {at} needs its number: R1 to R8</source>
        <translation>R au caractère {at} a besoin de son numéro : R1 à R8</translation>
    </message>
    <message>
        <source>{name} at character {at} is not one of the resistors R1 to R8</source>
        <translation>{name} au caractère {at} n’est pas une des résistances R1 à R8</translation>
    </message>
    <message>
        <source>a resistor is missing before {name} at character {at}</source>
        <translation>il manque une résistance avant {name} au caractère {at}</translation>
    </message>
    <message>
        <source>a resistor is missing after {name} at character {at}</source>
        <translation>il manque une résistance après {name} au caractère {at}</translation>
    </message>
    <message>
        <source>+ or | is missing before {name} at character {at}</source>
        <translation>il manque + ou | avant {name} au caractère {at}</translation>
    </message>
    <message>
        <source>() at character {at} holds no resistor</source>
        <translation>() au caractère {at} ne contient aucune résistance</translation>
    </message>
    <message>
        <source>the bracket ( at character {at} is never closed</source>
        <translation>la parenthèse ( au caractère {at} n’est jamais fermée</translation>
    </message>
    <message>
        <source>) at character {at} has no ( before it</source>
        <translation>) au caractère {at} n’a pas de ( avant elle</translation>
    </message>
    <message>
        <source>{name} is named twice, at character {first} and at character {at}</source>
        <translation>{name} est nommée deux fois, au caractère {first} et au caractère {at}</translation>
    </message>
    <message>
        <source>only one resistance can be found: {other} and {name} are both ?</source>
        <translation>une seule résistance peut être cherchée : {other} et {name} sont toutes deux ?</translation>
    </message>
    <message>
        <source>give one measured value, not two: {other} and {name} at character {at}</source>
        <translation>donne une seule valeur mesurée, pas deux : {other} et {name} au caractère {at}</translation>
    </message>
    <message>
        <source>{name} is named twice at character {at}</source>
        <translation>{name} est nommée une deuxième fois au caractère {at}</translation>
    </message>
    <message>
        <source>more than eight resistors: {name} at character {at} is the ninth</source>
        <translation>plus de huit résistances : {name} au caractère {at} est la neuvième</translation>
    </message>
    <message>
        <source>a circuit needs at least two resistors</source>
        <translation>un circuit a besoin d’au moins deux résistances</translation>
    </message>
    <message>
        <source>{name} = {typed} at character {at} is not a number: type it as 470, 4.7k or 1M</source>
        <translation>{name} = {typed} au caractère {at} n’est pas un nombre : écris-le comme 470, 4.7k ou 1M</translation>
    </message>
    <message>
        <source>{name} = {typed} at character {at} is not a number: type it as 12 or 2.5m</source>
        <translation>{name} = {typed} au caractère {at} n’est pas un nombre : écris-le comme 12 ou 2.5m</translation>
    </message>
    <message>
        <source>{name} = {typed} at character {at}: a value must be more than 0</source>
        <translation>{name} = {typed} au caractère {at} : une valeur doit être plus grande que 0</translation>
    </message>
    <message>
        <source>{name} = {typed} at character {at} is more than 100 MΩ</source>
        <translation>{name} = {typed} au caractère {at} dépasse 100 MΩ</translation>
    </message>
    <message>
        <source>{name} = {typed} at character {at} is more than 1000 A</source>
        <translation>{name} = {typed} au caractère {at} dépasse 1000 A</translation>
    </message>
    <message>
        <source>{name} = {typed} at character {at} is more than 1000 V</source>
        <translation>{name} = {typed} au caractère {at} dépasse 1000 V</translation>
    </message>
    <message>
        <source>{name} at character {at} is not in the circuit</source>
        <translation>{name} au caractère {at} n’est pas dans le circuit</translation>
    </message>
    <message>
        <source>{name} at character {at} needs a value, such as {example}</source>
        <translation>{name} au caractère {at} a besoin d’une valeur, par exemple {example}</translation>
    </message>
    <message>
        <source>{name} needs a value, or {name}=? to have it found</source>
        <translation>{name} a besoin d’une valeur, ou de {name}=? pour qu’elle soit cherchée</translation>
    </message>
    <message>
        <source>give the source voltage Vs, or in its place the total current IT or one resistor&apos;s voltage or current</source>
        <translation>donne la tension du générateur Vs, ou à sa place l’intensité totale IT ou la tension ou l’intensité d’une résistance</translation>
    </message>
    <message>
        <source>type a circuit first</source>
        <translation>tape d’abord un circuit</translation>
    </message>
    <message>
        <source>{name} is to be found, but the circuit has no {name}</source>
        <translation>{name} est à chercher, mais le circuit n’a pas de {name}</translation>
    </message>
    <message>
        <source>{name} is given, but the circuit has no {other}</source>
        <translation>{name} est donnée, mais le circuit n’a pas de {other}</translation>
    </message>
    <message>
        <source>{name} has a value, but the circuit has no {name}</source>
        <translation>{name} a une valeur, mais le circuit n’a pas de {name}</translation>
    </message>
    <message>
        <source>give the source voltage Vs or {name}, not both: one of them sets all the others</source>
        <translation>donne la tension du générateur Vs ou {name}, pas les deux : l’une des deux fixe toutes les autres</translation>
    </message>
    <message>
        <source>to find {name}, give the source voltage Vs and one measured value: IT, or one resistor&apos;s voltage or current</source>
        <translation>pour trouver {name}, donne la tension du générateur Vs et une valeur mesurée : IT, ou la tension ou l’intensité d’une résistance</translation>
    </message>
    <message>
        <source>{name} does not change with {other}, so it cannot tell {other}</source>
        <translation>{name} ne change pas avec {other}, elle ne peut donc pas donner {other}</translation>
    </message>
    <message>
        <source>from {name} the rest does not follow one formula at a time: give another value</source>
        <translation>à partir de {name}, le reste ne découle pas d’une formule à la fois : donne une autre valeur</translation>
    </message>
    <message>
        <source>from {name} and Vs the rest does not follow one formula at a time: give another value</source>
        <translation>à partir de {name} et de Vs, le reste ne découle pas d’une formule à la fois : donne une autre valeur</translation>
    </message>
    <message>
        <source>these values give {name} = {value}, and no circuit has that: check the given values</source>
        <translation>ces valeurs donnent {name} = {value}, et aucun circuit n’a cela : vérifie les valeurs données</translation>
    </message>
    <message>
        <source>these values need a source of {value}, more than 1000 V</source>
        <translation>ces valeurs demandent un générateur de {value}, plus de 1000 V</translation>
    </message>
    <message>
        <source>these values give {name} = {value}, more than 100 MΩ</source>
        <translation>ces valeurs donnent {name} = {value}, plus de 100 MΩ</translation>
    </message>
    <message>
        <source>no values of this level give round answers in this circuit: turn round answers off or choose another level</source>
        <translation>aucune valeur de ce niveau ne donne des résultats ronds dans ce circuit : désactive les résultats ronds ou choisis un autre niveau</translation>
    </message>
    <message>
        <source>ask at least one box</source>
        <translation>demande au moins une case</translation>
    </message>
    <message>
        <source>This is far too long for a circuit code.</source>
        <translation>C’est bien trop long pour un code de circuit.</translation>
    </message>
    <message>
        <source>Type a circuit code: letters and digits beginning with C.</source>
        <translation>Tape un code de circuit : des lettres et des chiffres, commençant par C.</translation>
    </message>
    <message>
        <source>This is a problem code, not a circuit code: open it with File, Open Problem by Code.</source>
        <translation>C’est un code d’exercice, pas un code de circuit : ouvre-le avec Fichier, Ouvrir un exercice par son code.</translation>
    </message>
    <message>
        <source>This is an assignment code, not a circuit code: open it with File, Open Assignment.</source>
        <translation>C’est un code de devoir, pas un code de circuit : ouvre-le avec Fichier, Ouvrir un devoir.</translation>
    </message>
    <message>
        <source>A circuit code begins with the letter C. Check the first letter.</source>
        <translation>Un code de circuit commence par la lettre C. Vérifie la première lettre.</translation>
    </message>
    <message>
        <source>This code is not for this version of Ohmira: it may come from a newer one.</source>
        <translation>Ce code n’est pas pour cette version d’Ohmira : il vient peut-être d’une version plus récente.</translation>
    </message>
    <message>
        <source>This file is too large for a circuit file (more than 16 KB).</source>
        <translation>Ce fichier est trop grand pour un fichier de circuit (plus de 16 Ko).</translation>
    </message>
    <message>
        <source>This is not a circuit file: it holds characters that are not text.</source>
        <translation>Ce n’est pas un fichier de circuit : il contient des caractères qui ne sont pas du texte.</translation>
    </message>
    <message>
        <source>Line {line}: {fault}</source>
        <translation>Ligne {line} : {fault}</translation>
    </message>
    <message>
        <source>This is not a circuit file: it does not begin with &quot;{header}&quot;.</source>
        <translation>Ce n’est pas un fichier de circuit : il ne commence pas par « {header} ».</translation>
    </message>
    <message>
        <source>a line holds a key, a colon and its value, such as circuit: R1 + R2</source>
        <translation>une ligne contient une clé, deux-points et sa valeur, par exemple circuit: R1 + R2</translation>
    </message>
    <message>
        <source>&quot;{key}&quot; is given twice</source>
        <translation>« {key} » est donnée deux fois</translation>
    </message>
    <message>
        <source>the level is Classic, Starter, Standard or Advanced</source>
        <translation>le niveau est Classic, Starter, Standard ou Advanced</translation>
    </message>
    <message>
        <source>the seed is a whole number from 0 to 4294967295</source>
        <translation>la graine (seed) est un nombre entier de 0 à 4294967295</translation>
    </message>
    <message>
        <source>round is yes or no</source>
        <translation>round vaut yes ou no</translation>
    </message>
    <message>
        <source>given is Vs, IT, or a resistor&apos;s voltage or current, such as V3</source>
        <translation>given vaut Vs, IT, ou la tension ou l’intensité d’une résistance, par exemple V3</translation>
    </message>
    <message>
        <source>unknown is one resistor, such as R2</source>
        <translation>unknown est une résistance, par exemple R2</translation>
    </message>
    <message>
        <source>&quot;{key}&quot; is not a key of a circuit file: use circuit, values, level, seed, round, given, unknown or shown</source>
        <translation>« {key} » n’est pas une clé d’un fichier de circuit : utilise circuit, values, level, seed, round, given, unknown ou shown</translation>
    </message>
    <message>
        <source>This is not a circuit file: it is empty.</source>
        <translation>Ce n’est pas un fichier de circuit : il est vide.</translation>
    </message>
    <message>
        <source>This circuit file has no circuit line.</source>
        <translation>Ce fichier de circuit n’a pas de ligne circuit.</translation>
    </message>
    <message>
        <source>This circuit file gives values and a level: give one or the other (put what is given and unknown in the values, such as IT=2m, R3=?).</source>
        <translation>Ce fichier de circuit donne des valeurs et un niveau : donne l’un ou l’autre (mets ce qui est donné et cherché dans les valeurs, par exemple IT=2m, R3=?).</translation>
    </message>
    <message>
        <source>This circuit file has neither values nor a level.</source>
        <translation>Ce fichier de circuit n’a ni valeurs ni niveau.</translation>
    </message>
    <message>
        <source>{symbol} is not a box of this circuit</source>
        <translation>{symbol} n’est pas une case de ce circuit</translation>
    </message>
    <message>
        <source>{file} is a symbolic link: open the file it points to.</source>
        <translation>{file} est un lien symbolique : ouvre le fichier vers lequel il pointe.</translation>
    </message>
    <message>
        <source>{file} does not exist.</source>
        <translation>{file} n’existe pas.</translation>
    </message>
    <message>
        <source>{file} cannot be read.</source>
        <translation>{file} ne peut pas être lu.</translation>
    </message>
    <message>
        <source>{file} is not a file of its own (a folder, a FIFO or a device).</source>
        <translation>{file} n’est pas un fichier à part entière (un dossier, un FIFO ou un périphérique).</translation>
    </message>
    <message>
        <source>{file} is too large for a circuit file (more than 16 KB).</source>
        <translation>{file} est trop grand pour un fichier de circuit (plus de 16 Ko).</translation>
    </message>
    <message>
        <source>{file}: {fault}</source>
        <translation>{file} : {fault}</translation>
    </message>
    <message>
        <source>{symbol} Volts</source>
        <translation>{symbol} Volts</translation>
    </message>
    <message>
        <source>{symbol} Amps</source>
        <translation>{symbol} Ampères</translation>
    </message>
    <message>
        <source>{symbol} Watts</source>
        <translation>{symbol} Watts</translation>
    </message>
    <message>
        <source>{symbol} Ohms</source>
        <translation>{symbol} Ohms</translation>
    </message>
    <message>
        <source>{symbol} volts, {name}</source>
        <translation>{symbol} volts, {name}</translation>
    </message>
    <message>
        <source>{symbol} amps, {name}</source>
        <translation>{symbol} ampères, {name}</translation>
    </message>
    <message>
        <source>{symbol} watts, {name}</source>
        <translation>{symbol} watts, {name}</translation>
    </message>
    <message>
        <source>{symbol} ohms, {name}</source>
        <translation>{symbol} ohms, {name}</translation>
    </message>
    <message>
        <source>{symbol}, given {name}</source>
        <translation>{symbol}, donnée : {name}</translation>
    </message>
    <message>
        <source>{box}, shown</source>
        <translation>{box}, affichée</translation>
    </message>
</context>
<context>
    <name>ClassReport</name>
    <message>
        <source>series</source>
        <translation>en série</translation>
    </message>
    <message>
        <source>parallel</source>
        <translation>en dérivation</translation>
    </message>
    <message>
        <source>series-parallel</source>
        <translation>mixte</translation>
    </message>
    <message>
        <source>own circuit</source>
        <translation>circuit personnel</translation>
    </message>
    <message>
        <source>(no name)</source>
        <translation>(sans nom)</translation>
    </message>
    <message>
        <source>there is no such file</source>
        <translation>ce fichier n’existe pas</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>ce n’est pas un fichier</translation>
    </message>
    <message>
        <source>it is far too large to be a learner&apos;s file</source>
        <translation>il est bien trop grand pour être le fichier d’un élève</translation>
    </message>
    <message>
        <source>it holds binary data, not text</source>
        <translation>il contient des données binaires, pas du texte</translation>
    </message>
    <message>
        <source>it is not text in UTF-8</source>
        <translation>ce n’est pas du texte en UTF-8</translation>
    </message>
    <message>
        <source>something follows a closing quote</source>
        <translation>quelque chose suit un guillemet fermant</translation>
    </message>
    <message>
        <source>a quote is opened and never closed</source>
        <translation>un guillemet est ouvert et jamais fermé</translation>
    </message>
    <message>
        <source>%1, line %2: %3</source>
        <translation>%1, ligne %2 : %3</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>il est vide</translation>
    </message>
    <message>
        <source>it has no %1 column, so it is no Ohmira export or hand-in</source>
        <translation>il n’a pas de colonne %1 : ce n’est donc ni un export ni un rendu d’Ohmira</translation>
    </message>
    <message>
        <source>it has %1 fields where the header has %2</source>
        <translation>il a %1 champs là où l’en-tête en a %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no exercise</source>
        <translation>« %1 » n’est pas un exercice</translation>
    </message>
    <message>
        <source>the attempt is not a whole number from 1</source>
        <translation>la tentative n’est pas un nombre entier à partir de 1</translation>
    </message>
    <message>
        <source>right and boxes are not counts of answer boxes</source>
        <translation>right et boxes ne sont pas des nombres de cases de réponse</translation>
    </message>
    <message>
        <source>right is neither 0 nor 1</source>
        <translation>right n’est ni 0 ni 1</translation>
    </message>
    <message>
        <source>the problem is not a number</source>
        <translation>l’exercice n’est pas un nombre</translation>
    </message>
    <message>
        <source>%1: still %2 after %3 problems</source>
        <translation>%1 : encore %2 après %3 exercices</translation>
    </message>
    <message>
        <source>%1, in %2 problems</source>
        <translation>%1, dans %2 exercices</translation>
    </message>
    <message>
        <source> then </source>
        <translation> puis </translation>
    </message>
    <message>
        <source>1 hint</source>
        <translation>1 indice</translation>
    </message>
    <message>
        <source>%1 hints</source>
        <translation>%1 indices</translation>
    </message>
    <message>
        <source>solution seen</source>
        <translation>solution détaillée vue</translation>
    </message>
    <message>
        <source>%1 (%2 %3)</source>
        <translation>%1 (%2 %3)</translation>
    </message>
    <message>
        <source>problem</source>
        <translation>exercice</translation>
    </message>
    <message>
        <source>problems</source>
        <translation>exercices</translation>
    </message>
    <message>
        <source>%1: %2 %3, %4 %5</source>
        <translation>%1 : %2 %3, %4 %5</translation>
    </message>
    <message>
        <source>learner</source>
        <translation>élève</translation>
    </message>
    <message>
        <source>learners</source>
        <translation>élèves</translation>
    </message>
    <message>
        <source>not in the files</source>
        <translation>absent des fichiers</translation>
    </message>
    <message>
        <source>(whole class)</source>
        <translation>(toute la classe)</translation>
    </message>
    <message>
        <source>no first tries</source>
        <translation>aucun premier essai</translation>
    </message>
    <message>
        <source>Ohmira class report</source>
        <translation>Rapport de classe Ohmira</translation>
    </message>
    <message>
        <source>Class report</source>
        <translation>Rapport de classe</translation>
    </message>
    <message>
        <source>%1 learners, %2 problems, %3 checks</source>
        <translation>%1 élèves, %2 exercices, %3 vérifications</translation>
    </message>
    <message>
        <source> (%1 checks found in more than one file, counted once)</source>
        <translation> (%1 vérifications trouvées dans plusieurs fichiers, comptées une fois)</translation>
    </message>
    <message>
        <source>Needs help</source>
        <translation>A besoin d’aide</translation>
    </message>
    <message>
        <source>: </source>
        <translation> : </translation>
    </message>
    <message>
        <source>No one: no skill stays below Familiar after three problems and no cause comes back in two problems.</source>
        <translation>Personne : aucune compétence ne reste sous Acquis en partie après trois exercices, et aucune cause ne revient dans deux exercices.</translation>
    </message>
    <message>
        <source>The whole class</source>
        <translation>Toute la classe</translation>
    </message>
    <message>
        <source>Right at the first try: </source>
        <translation>Juste au premier essai : </translation>
    </message>
    <message>
        <source>Boxes most often wrong at the first try: </source>
        <translation>Cases le plus souvent fausses au premier essai : </translation>
    </message>
    <message>
        <source>No box was wrong at the first try, but for those that followed from an earlier wrong answer.</source>
        <translation>Aucune case n’était fausse au premier essai, sauf celles qui découlaient d’une réponse fausse plus tôt.</translation>
    </message>
    <message>
        <source>The files do not say which boxes were wrong: add the learners&apos; exports of answers (ohmira --export-answers) or their hand-ins to see them, and their skills.</source>
        <translation>Les fichiers ne disent pas quelles cases étaient fausses : ajoute les exports de réponses des élèves (ohmira --export-answers) ou leurs rendus pour les voir, ainsi que leurs compétences.</translation>
    </message>
    <message>
        <source>Most common causes: </source>
        <translation>Causes les plus fréquentes : </translation>
    </message>
    <message>
        <source>Assignment %1</source>
        <translation>Devoir %1</translation>
    </message>
    <message>
        <source>Learner</source>
        <translation>Élève</translation>
    </message>
    <message>
        <source>Problem %1</source>
        <translation>Exercice %1</translation>
    </message>
    <message>
        <source>Gradebook: each learner&apos;s skills</source>
        <translation>Carnet de notes : les compétences de chaque élève</translation>
    </message>
    <message>
        <source>The files do not say which boxes were right, so no skill can be told: add the exports of answers or the hand-ins.</source>
        <translation>Les fichiers ne disent pas quelles cases étaient justes, donc aucune compétence ne peut être donnée : ajoute les exports de réponses ou les rendus.</translation>
    </message>
    <message>
        <source>Each learner</source>
        <translation>Chaque élève</translation>
    </message>
    <message>
        <source>Problems: %1; all right at the first try: %2; all right at the last try: %3; checked again: %4, of them all right at the last: %5</source>
        <translation>Exercices : %1 ; tout juste au premier essai : %2 ; tout juste au dernier essai : %3 ; vérifiés à nouveau : %4, dont tout justes à la fin : %5</translation>
    </message>
    <message>
        <source>Hints used: %1; worked solutions seen: %2; from %3 to %4; levels: %5</source>
        <translation>Indices utilisés : %1 ; solutions détaillées vues : %2 ; du %3 au %4 ; niveaux : %5</translation>
    </message>
    <message>
        <source>Causes: </source>
        <translation>Causes : </translation>
    </message>
    <message>
        <source>Problem codes: </source>
        <translation>Codes des exercices : </translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>%1 does not go with --assignment-code, which takes --exercise, --level, --count and --seed</source>
        <translation>%1 ne va pas avec --assignment-code, qui prend --exercise, --level, --count et --seed</translation>
    </message>
    <message>
        <source>--exercise takes series, parallel, series-parallel or mixed, not &quot;%1&quot;</source>
        <translation>--exercise prend series, parallel, series-parallel ou mixed, pas « %1 »</translation>
    </message>
    <message>
        <source>--level takes classic, starter, standard or advanced, not &quot;%1&quot;</source>
        <translation>--level prend classic, starter, standard ou advanced, pas « %1 »</translation>
    </message>
    <message>
        <source>--count takes a whole number from 1 to %1 for an assignment, not &quot;%2&quot;</source>
        <translation>--count prend pour un devoir un nombre entier de 1 à %1, pas « %2 »</translation>
    </message>
    <message>
        <source>--seed takes a whole number from 0 to %1 for an assignment, not &quot;%2&quot;</source>
        <translation>--seed prend pour un devoir un nombre entier de 0 à %1, pas « %2 »</translation>
    </message>
    <message>
        <source>--assignment-code takes circuits for --exercise, or one of series, parallel, series-parallel and mixed with --level, --count and --seed, not both</source>
        <translation>--assignment-code prend des circuits pour --exercise, ou l’un de series, parallel, series-parallel et mixed avec --level, --count et --seed, pas les deux</translation>
    </message>
    <message>
        <source>--assignment-code takes at most %1 circuits</source>
        <translation>--assignment-code prend au plus %1 circuits</translation>
    </message>
    <message>
        <source>a circuit with values beyond what a code holds has no code; share it as a circuit file</source>
        <translation>un circuit dont les valeurs dépassent ce qu’un code contient n’a pas de code ; partage-le comme fichier de circuit</translation>
    </message>
    <message>
        <source>--assignment-code needs --exercise, --level and --count</source>
        <translation>--assignment-code demande --exercise, --level et --count</translation>
    </message>
    <message>
        <source>%1 does not go with --hand-in, which takes --assignment CODE</source>
        <translation>%1 ne va pas avec --hand-in, qui prend --assignment CODE</translation>
    </message>
    <message>
        <source>give --hand-in once</source>
        <translation>donne --hand-in une seule fois</translation>
    </message>
    <message>
        <source>--assignment needs a code</source>
        <translation>--assignment demande un code</translation>
    </message>
    <message>
        <source>--hand-in needs --assignment CODE: no assignment has been opened here</source>
        <translation>--hand-in demande --assignment CODE : aucun devoir n’a été ouvert ici</translation>
    </message>
    <message>
        <source>give one --circuit or --circuit-file, not two</source>
        <translation>donne un seul --circuit ou --circuit-file, pas deux</translation>
    </message>
    <message>
        <source>%1 opens a window; it does not go with %2</source>
        <translation>%1 ouvre une fenêtre ; il ne va pas avec %2</translation>
    </message>
    <message>
        <source>%1 is not an option of a worksheet, quiz or report; see ohmira --help</source>
        <translation>%1 n’est pas une option d’une fiche, d’un quiz ou d’un rapport ; voir ohmira --help</translation>
    </message>
    <message>
        <source>give only one of --worksheet, --moodle-xml and --class-report</source>
        <translation>donne une seule des options --worksheet, --moodle-xml et --class-report</translation>
    </message>
    <message>
        <source>--count takes a whole number from 1 to %1, not &quot;%2&quot;</source>
        <translation>--count prend un nombre entier de 1 à %1, pas « %2 »</translation>
    </message>
    <message>
        <source>--seed takes a whole number from 0 to 18446744073709551615, not &quot;%1&quot;</source>
        <translation>--seed prend un nombre entier de 0 à 18446744073709551615, pas « %1 »</translation>
    </message>
    <message>
        <source>--paper takes a4 or letter, not &quot;%1&quot;</source>
        <translation>--paper prend a4 ou letter, pas « %1 »</translation>
    </message>
    <message>
        <source>--per-learner takes a whole number from 1 to %1, not &quot;%2&quot;</source>
        <translation>--per-learner prend un nombre entier de 1 à %1, pas « %2 »</translation>
    </message>
    <message>
        <source>--exercise takes circuits or one of series, parallel, series-parallel and mixed, not both</source>
        <translation>--exercise prend des circuits ou l’un de series, parallel, series-parallel et mixed, pas les deux</translation>
    </message>
    <message>
        <source>%1 does not go with a circuit given to --exercise, which holds its own level and values</source>
        <translation>%1 ne va pas avec un circuit donné à --exercise, qui a son propre niveau et ses valeurs</translation>
    </message>
    <message>
        <source>--exercise takes at most %1 circuits</source>
        <translation>--exercise prend au plus %1 circuits</translation>
    </message>
    <message>
        <source>--assignment gives the problems itself: it goes with --worksheet or --moodle-xml alone, without --exercise, --count, --seed, --level, --names, --per-learner or --no-answers</source>
        <translation>--assignment donne lui-même les exercices : il va avec --worksheet ou --moodle-xml seuls, sans --exercise, --count, --seed, --level, --names, --per-learner ni --no-answers</translation>
    </message>
    <message>
        <source>--exercise, --count, --seed, --level, --names, --per-learner and --no-answers go with --worksheet or --moodle-xml</source>
        <translation>--exercise, --count, --seed, --level, --names, --per-learner et --no-answers vont avec --worksheet ou --moodle-xml</translation>
    </message>
    <message>
        <source>%1 does not go with --class-report, which reads the learners&apos; files as they are</source>
        <translation>%1 ne va pas avec --class-report, qui lit les fichiers des élèves tels qu’ils sont</translation>
    </message>
    <message>
        <source>--no-answers goes with --worksheet; a quiz file needs its answers to mark the boxes</source>
        <translation>--no-answers va avec --worksheet ; un fichier de quiz a besoin de ses réponses pour corriger les cases</translation>
    </message>
    <message>
        <source>--paper goes with --worksheet</source>
        <translation>--paper va avec --worksheet</translation>
    </message>
    <message>
        <source>--class-report needs the learners&apos; CSV files after its output</source>
        <translation>--class-report demande les fichiers CSV des élèves après sa sortie</translation>
    </message>
    <message>
        <source>--names gives one problem to each learner; leave out --count</source>
        <translation>--names donne un exercice à chaque élève ; enlève --count</translation>
    </message>
    <message>
        <source>give --problem or --assignment, not both</source>
        <translation>donne --problem ou --assignment, pas les deux</translation>
    </message>
    <message>
        <source>--problem opens a window; it does not go with a file to write</source>
        <translation>--problem ouvre une fenêtre ; il ne va pas avec un fichier à écrire</translation>
    </message>
    <message>
        <source>a value</source>
        <translation>une valeur</translation>
    </message>
    <message>
        <source>a file name, or - for standard output</source>
        <translation>un nom de fichier, ou - pour la sortie standard</translation>
    </message>
    <message>
        <source>a code: system, en, de, fr or es</source>
        <translation>un code : system, en, de, fr ou es</translation>
    </message>
    <message>
        <source>%1 needs %2</source>
        <translation>%1 demande %2</translation>
    </message>
    <message>
        <source>%1 is not an option of ohmira; see ohmira --help</source>
        <translation>%1 n’est pas une option d’ohmira ; voir ohmira --help</translation>
    </message>
    <message>
        <source>another export</source>
        <translation>une autre exportation</translation>
    </message>
    <message>
        <source>%1 does not go with %2; give one of them</source>
        <translation>%1 ne va pas avec %2 ; donne l’un des deux</translation>
    </message>
    <message>
        <source>The progress history could not be exported.</source>
        <translation>L’historique n’a pas pu être exporté.</translation>
    </message>
    <message>
        <source>no display to show the windows on (DISPLAY is not set)</source>
        <translation>aucun écran où montrer les fenêtres (DISPLAY n’est pas défini)</translation>
    </message>
    <message>
        <source>the names file %1 does not exist</source>
        <translation>le fichier de noms %1 n’existe pas</translation>
    </message>
    <message>
        <source>the names file %1 cannot be read: %2</source>
        <translation>le fichier de noms %1 ne peut pas être lu : %2</translation>
    </message>
    <message>
        <source>the names file %1 is not a file</source>
        <translation>le fichier de noms %1 n’est pas un fichier</translation>
    </message>
    <message>
        <source>the names file %1 is too large for a class list</source>
        <translation>le fichier de noms %1 est trop grand pour une liste de classe</translation>
    </message>
    <message>
        <source>the names file %1 is not text in UTF-8</source>
        <translation>le fichier de noms %1 n’est pas du texte en UTF-8</translation>
    </message>
    <message>
        <source>line %1 of %2 is too long for a name</source>
        <translation>la ligne %1 de %2 est trop longue pour un nom</translation>
    </message>
    <message>
        <source>the names file %1 holds no names</source>
        <translation>le fichier de noms %1 ne contient aucun nom</translation>
    </message>
    <message>
        <source>the names file %1 holds %2 names; a class set has at most %3</source>
        <translation>le fichier de noms %1 contient %2 noms ; une série pour la classe en a au plus %3</translation>
    </message>
</context>
<context>
    <name>ProgressStore</name>
    <message>
        <source>A check could not be kept in the progress history (%1); its score stands.</source>
        <translation>Une vérification n&apos;a pas pu être gardée dans l&apos;historique de progression (%1) ; son score reste valable.</translation>
    </message>
    <message>
        <source>No progress history was named.</source>
        <translation>Aucun historique de progression n&apos;a été indiqué.</translation>
    </message>
    <message>
        <source>The learner&apos;s name could not be kept in the progress history (%1).</source>
        <translation>Le nom n&apos;a pas pu être gardé dans l&apos;historique de progression (%1).</translation>
    </message>
    <message>
        <source>The progress history %1 cannot be read (%2).</source>
        <translation>L&apos;historique de progression %1 ne peut pas être lu (%2).</translation>
    </message>
    <message>
        <source>The progress history %1 cannot be read now (%2); it is left as it is, and the history is off for this run.</source>
        <translation>L&apos;historique de progression %1 ne peut pas être lu pour l&apos;instant (%2) ; il est laissé tel quel et l&apos;historique est désactivé pour cette session.</translation>
    </message>
    <message>
        <source>The progress history %1 cannot be used (%2) nor moved aside; the history is off for this run.</source>
        <translation>L&apos;historique de progression %1 ne peut être ni utilisé (%2) ni mis de côté ; l&apos;historique est désactivé pour cette session.</translation>
    </message>
    <message>
        <source>The progress history %1 cannot be used (%2); it was kept as %3 and a new one started.</source>
        <translation>L&apos;historique de progression %1 ne peut pas être utilisé (%2) ; il a été gardé sous le nom %3 et un nouveau a été commencé.</translation>
    </message>
    <message>
        <source>The progress history %1 cannot be written (%2); the history is off for this run.</source>
        <translation>L&apos;historique de progression %1 ne peut pas être écrit (%2) ; l&apos;historique est désactivé pour cette session.</translation>
    </message>
    <message>
        <source>The progress history %1 is from a newer version of Ohmira; it is left as it is, and the history is off for this run.</source>
        <translation>L&apos;historique de progression %1 vient d&apos;une version plus récente d&apos;Ohmira ; il est laissé tel quel et l&apos;historique est désactivé pour cette session.</translation>
    </message>
    <message>
        <source>The progress history %1 is from a newer version of Ohmira; it is left as it is.</source>
        <translation>L&apos;historique de progression %1 vient d&apos;une version plus récente d&apos;Ohmira ; il est laissé tel quel.</translation>
    </message>
    <message>
        <source>The progress history %1 is not a regular file; it is left as it is.</source>
        <translation>L&apos;historique de progression %1 n&apos;est pas un fichier ordinaire ; il est laissé tel quel.</translation>
    </message>
    <message>
        <source>The progress history changed while it was exported; export it again.</source>
        <translation>L&apos;historique de progression a changé pendant l&apos;export ; exporte-le à nouveau.</translation>
    </message>
    <message>
        <source>The progress history could not be read whole for the export.</source>
        <translation>L&apos;historique de progression n&apos;a pas pu être lu en entier pour l&apos;export.</translation>
    </message>
    <message>
        <source>The progress history is off for this run: its folder %1 cannot be made.</source>
        <translation>L&apos;historique de progression est désactivé pour cette session : son dossier %1 ne peut pas être créé.</translation>
    </message>
    <message>
        <source>The progress history is off for this run: no file was named.</source>
        <translation>L&apos;historique de progression est désactivé pour cette session : aucun fichier n&apos;a été indiqué.</translation>
    </message>
    <message>
        <source>damaged: %1</source>
        <translation>endommagé : %1</translation>
    </message>
    <message>
        <source>it is a symlink</source>
        <translation>c&apos;est un lien symbolique</translation>
    </message>
    <message>
        <source>it is from a newer version of Ohmira</source>
        <translation>il vient d&apos;une version plus récente d&apos;Ohmira</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>its %1 file is a symlink</source>
        <translation>son fichier %1 est un lien symbolique</translation>
    </message>
    <message>
        <source>its %1 file is not a regular file</source>
        <translation>son fichier %1 n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>its log cannot be written</source>
        <translation>son journal ne peut pas être écrit</translation>
    </message>
    <message>
        <source>its statements cannot be prepared</source>
        <translation>ses commandes ne peuvent pas être préparées</translation>
    </message>
    <message>
        <source>no progress history in it</source>
        <translation>il ne contient aucun historique de progression</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>ce n&apos;est pas un fichier ordinaire</translation>
    </message>
</context>
</TS>
