<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>CardWords</name>
    <message numerus="yes">
        <source>grams</source>
        <comment>read after a number</comment>
        <extracomment>A card&apos;s or the set-up line&apos;s &quot;grams&quot; (written as the language writes it there, &quot;g&quot; perhaps) as a screen reader reads it after the number: in the plural form of that number, the form that follows a number (&quot;28.0 grams N 2 over 1 mole N 2&quot;). A formula follows, spelt out.</extracomment>
        <translation>
            <numerusform>grams</numerusform>
            <numerusform>grams</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>moles</source>
        <comment>read after a number</comment>
        <extracomment>The set-up line&apos;s &quot;moles&quot; (written as the language writes it there, &quot;mol&quot; perhaps) as a screen reader reads it after the number: in the plural form of that number, the form that follows a number (&quot;3.00 moles H 2&quot;). A formula follows, spelt out.</extracomment>
        <translation>
            <numerusform>moles</numerusform>
            <numerusform>moles</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>mole</source>
        <comment>read after a number</comment>
        <extracomment>A card&apos;s &quot;mole&quot; (written as the language writes it there, &quot;mol&quot; perhaps) as a screen reader reads it after the card&apos;s number: in the plural form of that number, the form that follows a number (&quot;1 mole N 2 over 28.0 grams N 2&quot;, &quot;2 mole N H 3&quot;). A formula may follow, spelt out. English keeps the card&apos;s own word.</extracomment>
        <translation>
            <numerusform>mole</numerusform>
            <numerusform>mole</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>liters</source>
        <comment>read after a number</comment>
        <extracomment>A card&apos;s or the set-up line&apos;s &quot;liters&quot; (written as the language writes it there, &quot;L&quot; perhaps) as a screen reader reads it after the number: in the plural form of that number, the form that follows a number (&quot;22.4 liters over 1 mole&quot;).</extracomment>
        <translation>
            <numerusform>liters</numerusform>
            <numerusform>liters</numerusform>
        </translation>
    </message>
</context>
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
