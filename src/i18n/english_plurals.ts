<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>Quantities</name>
    <message numerus="yes">
        <source>%1 grams of %2</source>
        <comment>after a number</comment>
        <extracomment>An amount: the number (%1), the unit in the plural form of the number, the formula (%2): &quot;1 gram of Na&quot;, &quot;10.0 grams of Na&quot;. At the end of a question (&quot;... react with 10.0 grams of Na ?&quot;) and in the record of work.</extracomment>
        <translation>
            <numerusform>%1 gram of %2</numerusform>
            <numerusform>%1 grams of %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 moles of %2</source>
        <comment>after a number</comment>
        <extracomment>An amount: the number (%1), the unit in the plural form of the number, the formula (%2): &quot;1 mole of H2&quot;, &quot;2.50 moles of H2&quot;. At the end of a question and in the record of work.</extracomment>
        <translation>
            <numerusform>%1 mole of %2</numerusform>
            <numerusform>%1 moles of %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 liters of %2</source>
        <comment>after a number</comment>
        <extracomment>An amount: the number (%1), the unit in the plural form of the number, the formula (%2): &quot;1 liter of NH3(g)&quot;, &quot;22.4 liters of NH3(g)&quot;. At the end of a question and in the record of work.</extracomment>
        <translation>
            <numerusform>%1 liter of %2</numerusform>
            <numerusform>%1 liters of %2</numerusform>
        </translation>
    </message>
</context>
</TS>
