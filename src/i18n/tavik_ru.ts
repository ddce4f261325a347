<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>Balancer</name>
    <message>
        <source>cannot be balanced: %1 is only on the left</source>
        <translation>уравнять нельзя: %1 есть только в левой части</translation>
    </message>
    <message>
        <source>cannot be balanced: %1 is only on the right</source>
        <translation>уравнять нельзя: %1 есть только в правой части</translation>
    </message>
    <message>
        <source>cannot be balanced: its numbers are too large</source>
        <translation>уравнять нельзя: числа получаются слишком большими</translation>
    </message>
    <message>
        <source>cannot be balanced: no coefficients make every element balance</source>
        <translation>уравнять нельзя: ни при каких коэффициентах не уравниваются все элементы</translation>
    </message>
    <message>
        <source>balances in more than one independent way: it mixes reactions that should be written apart</source>
        <translation>уравнивается несколькими независимыми способами: здесь смешаны реакции, которые нужно записать отдельно</translation>
    </message>
    <message>
        <source>cannot be balanced: %1 would take no part in it</source>
        <translation>уравнять нельзя: %1 оказывается в реакции лишним</translation>
    </message>
    <message>
        <source>cannot be balanced: %1 would have to be on the other side</source>
        <translation>уравнять нельзя: %1 нужно перенести в другую часть уравнения</translation>
    </message>
    <message>
        <source>cannot be balanced with coefficients up to %1</source>
        <translation>нельзя уравнять коэффициентами не больше %1</translation>
    </message>
    <message>
        <source>%1 does not balance: %2 on the left, %3 on the right</source>
        <translation>не уравнен элемент %1: слева %2, справа %3</translation>
    </message>
    <message>
        <source>the coefficients are not the smallest whole numbers: each can be divided by %1</source>
        <translation>коэффициенты — не наименьшие целые числа: все они делятся на %1</translation>
    </message>
</context>
<context>
    <name>Balancing</name>
    <message>
        <source>Blank %1 of %2, before %3: %4</source>
        <translation>Клетка %1 из %2, перед %3: %4</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>пусто</translation>
    </message>
    <message>
        <source>Use the tab key to move from compound to compound.</source>
        <translation>Клавиша Tab переводит от формулы к формуле.</translation>
    </message>
    <message>
        <source>When completed press the enter key.</source>
        <translation>Закончив, нажмите Enter.</translation>
    </message>
    <message>
        <source>Type the number required to balance each compound.</source>
        <translation>Перед каждой формулой введите нужный коэффициент.</translation>
    </message>
    <message>
        <source>Balancing</source>
        <translation>Расстановка коэффициентов</translation>
    </message>
    <message>
        <source>Reaction: %1</source>
        <translation>Реакция: %1</translation>
    </message>
    <message>
        <source>Coefficients typed:</source>
        <translation>Введённые коэффициенты:</translation>
    </message>
    <message>
        <source>Marked blank: %1 of %2, before %3</source>
        <translation>Отмеченная клетка: %1 из %2, перед %3</translation>
    </message>
    <message>
        <source>Hint (F4)</source>
        <translation>Подсказка (F4)</translation>
    </message>
    <message>
        <source>Balanced, but not in lowest terms: divide every coefficient by %1</source>
        <translation>Уравнено, но не сокращено: разделите каждый коэффициент на %1</translation>
    </message>
    <message>
        <source>Atoms left | right (* not balanced): %1</source>
        <translation>Атомы слева | справа (* не уравнено): %1</translation>
    </message>
    <message>
        <source>Count the %1 atoms: %2 on the left, %3 on the right.</source>
        <translation>Посчитайте атомы %1: слева %2, справа %3.</translation>
    </message>
    <message>
        <source>The coefficient in front of %1 is not right yet.</source>
        <translation>Коэффициент перед %1 пока неверен.</translation>
    </message>
    <message>
        <source>The coefficient in front of %1 is %2.</source>
        <translation>Коэффициент перед %1 равен %2.</translation>
    </message>
    <message>
        <source>%1 %2 and %3</source>
        <translation>%1 %2 и %3</translation>
    </message>
    <message>
        <source>%1 %2 and %3, not balanced</source>
        <translation>%1 %2 и %3, не уравнено</translation>
    </message>
    <message>
        <source>Atoms on the left and on the right: %1.</source>
        <translation>Атомы слева и справа: %1.</translation>
    </message>
    <message>
        <source>Every coefficient of this reaction is 1: leave the blanks empty and press Enter.</source>
        <translation>Все коэффициенты этой реакции равны 1: оставьте поля пустыми и нажмите Enter.</translation>
    </message>
    <message>
        <source>The coefficient in front of %1 is yours to find: make the %2 atoms as many on the left as on the right.</source>
        <translation>Коэффициент перед %1 найдите сами: сделайте так, чтобы атомов %2 слева было столько же, сколько справа.</translation>
    </message>
    <message>
        <source>The coefficient in front of %1 is yours to find: make the atoms of every element as many on the left as on the right.</source>
        <translation>Коэффициент перед %1 найдите сами: сделайте так, чтобы атомов каждого элемента слева было столько же, сколько справа.</translation>
    </message>
</context>
<context>
    <name>Calculator</name>
    <message>
        <source>plus</source>
        <translation>плюс</translation>
    </message>
    <message>
        <source>minus</source>
        <translation>минус</translation>
    </message>
    <message>
        <source>times</source>
        <translation>умножить на</translation>
    </message>
    <message>
        <source>divided by</source>
        <translation>разделить на</translation>
    </message>
    <message>
        <source>equals</source>
        <translation>равно</translation>
    </message>
    <message>
        <source>clear</source>
        <translation>сбросить всё</translation>
    </message>
    <message>
        <source>sine</source>
        <translation>синус</translation>
    </message>
    <message>
        <source>cosine</source>
        <translation>косинус</translation>
    </message>
    <message>
        <source>tangent</source>
        <translation>тангенс</translation>
    </message>
    <message>
        <source>inverse sine</source>
        <translation>арксинус</translation>
    </message>
    <message>
        <source>inverse cosine</source>
        <translation>арккосинус</translation>
    </message>
    <message>
        <source>inverse tangent</source>
        <translation>арктангенс</translation>
    </message>
    <message>
        <source>square</source>
        <translation>квадрат</translation>
    </message>
    <message>
        <source>square root</source>
        <translation>квадратный корень</translation>
    </message>
    <message>
        <source>decimal point</source>
        <translation>десятичная точка</translation>
    </message>
    <message>
        <source>clear entry</source>
        <translation>стереть число</translation>
    </message>
    <message>
        <source>exponent entry</source>
        <translation>ввод порядка</translation>
    </message>
    <message>
        <source>change sign</source>
        <translation>сменить знак</translation>
    </message>
    <message>
        <source>reciprocal</source>
        <translation>обратное число</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Калькулятор</translation>
    </message>
    <message>
        <source>display</source>
        <translation>экран</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>пусто</translation>
    </message>
</context>
<context>
    <name>CalculatorKey</name>
    <message>
        <source>square</source>
        <translation>x²</translation>
    </message>
    <message>
        <source>square root</source>
        <translation>корень</translation>
    </message>
</context>
<context>
    <name>CardUnits</name>
    <message>
        <source>grams</source>
        <translation>г</translation>
    </message>
    <message>
        <source>moles</source>
        <translation>моль</translation>
    </message>
    <message>
        <source>liters</source>
        <translation>л</translation>
    </message>
    <message>
        <source>mole</source>
        <translation>моль</translation>
    </message>
</context>
<context>
    <name>CardWords</name>
    <message numerus="yes">
        <source>grams</source>
        <comment>read after a number</comment>
        <extracomment>A card&apos;s or the set-up line&apos;s &quot;grams&quot; (written as the language writes it there, &quot;g&quot; perhaps) as a screen reader reads it after the number: in the plural form of that number, the form that follows a number (&quot;28.0 grams N 2 over 1 mole N 2&quot;). A formula follows, spelt out.</extracomment>
        <translation>
            <numerusform>грамм</numerusform>
            <numerusform>грамма</numerusform>
            <numerusform>граммов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>moles</source>
        <comment>read after a number</comment>
        <extracomment>The set-up line&apos;s &quot;moles&quot; (written as the language writes it there, &quot;mol&quot; perhaps) as a screen reader reads it after the number: in the plural form of that number, the form that follows a number (&quot;3.00 moles H 2&quot;). A formula follows, spelt out.</extracomment>
        <translation>
            <numerusform>моль</numerusform>
            <numerusform>моля</numerusform>
            <numerusform>молей</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>mole</source>
        <comment>read after a number</comment>
        <extracomment>A card&apos;s &quot;mole&quot; (written as the language writes it there, &quot;mol&quot; perhaps) as a screen reader reads it after the card&apos;s number: in the plural form of that number, the form that follows a number (&quot;1 mole N 2 over 28.0 grams N 2&quot;, &quot;2 mole N H 3&quot;). A formula may follow, spelt out. English keeps the card&apos;s own word.</extracomment>
        <translation>
            <numerusform>моль</numerusform>
            <numerusform>моля</numerusform>
            <numerusform>молей</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>liters</source>
        <comment>read after a number</comment>
        <extracomment>A card&apos;s or the set-up line&apos;s &quot;liters&quot; (written as the language writes it there, &quot;L&quot; perhaps) as a screen reader reads it after the number: in the plural form of that number, the form that follows a number (&quot;22.4 liters over 1 mole&quot;).</extracomment>
        <translation>
            <numerusform>литр</numerusform>
            <numerusform>литра</numerusform>
            <numerusform>литров</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Chart</name>
    <message>
        <source>Reaction: %1</source>
        <translation>Реакция: %1</translation>
    </message>
    <message>
        <source>Placed %1 in %2 of %3</source>
        <translation>%1 записано в %2 для %3</translation>
    </message>
    <message>
        <source>Start: %1</source>
        <translation>Исходная величина: %1</translation>
    </message>
    <message>
        <source>Set-up line gained: %1</source>
        <translation>В решение добавлено: %1</translation>
    </message>
    <message>
        <source>Mass(grams):</source>
        <translation>m (г):</translation>
    </message>
    <message>
        <source>Your goal is mass of %1</source>
        <translation>Найти: масса %1</translation>
    </message>
    <message>
        <source>Moles:</source>
        <translation>n (моль):</translation>
    </message>
    <message>
        <source>Your goal is moles of %1</source>
        <translation>Найти: количество вещества %1</translation>
    </message>
    <message>
        <source>Volume(liters):</source>
        <translation>V (л):</translation>
    </message>
    <message>
        <source>Your goal is volume of %1</source>
        <translation>Найти: объём %1</translation>
    </message>
    <message>
        <source>%1 over %2</source>
        <translation>%1 делить на %2</translation>
    </message>
    <message>
        <source>times</source>
        <translation>умножить на</translation>
    </message>
    <message>
        <source>Conversion factors are in blue below:</source>
        <translation>Коэффициенты пересчёта — синим цветом ниже:</translation>
    </message>
    <message>
        <source>Click on the conversion factors you want to use.</source>
        <translation>Щёлкайте по коэффициентам пересчёта, которые хотите использовать.</translation>
    </message>
    <message>
        <source>Card pair %1: upper %2, lower %3</source>
        <translation>Пара карточек %1: сверху %2, снизу %3</translation>
    </message>
    <message>
        <source>not a gas</source>
        <translation>не газ</translation>
    </message>
    <message>
        <source>blank</source>
        <translation>пусто</translation>
    </message>
    <message>
        <source>Set-up line:</source>
        <translation>Решение:</translation>
    </message>
    <message>
        <source>Stoichiometry chart</source>
        <translation>Таблица стехиометрии</translation>
    </message>
    <message>
        <source>Click the right mouse button on your goal.</source>
        <translation>Щёлкните правой кнопкой мыши по искомой величине.</translation>
    </message>
    <message>
        <source>Click the left mouse button on your starting quantity.</source>
        <translation>Щёлкните левой кнопкой мыши по исходной величине.</translation>
    </message>
    <message>
        <source>Click %1, %2 or %3 and type a value.</source>
        <translation>Нажмите «%1», «%2» или «%3» и введите значение.</translation>
    </message>
    <message>
        <source>mass of %1</source>
        <translation>масса %1</translation>
    </message>
    <message>
        <source>moles of %1</source>
        <translation>количество вещества %1</translation>
    </message>
    <message>
        <source>volume of %1</source>
        <translation>объём %1</translation>
    </message>
    <message>
        <source>Click the left mouse button on the symbol of the substance
you want to assign the volume to.</source>
        <extracomment>The prompt after New Vol.: the student clicks the formula that the volume typed belongs to. One sentence drawn on two lines, broken at its line break; keep one line break, each line shorter than about 60 characters.</extracomment>
        <translation>Щёлкните левой кнопкой мыши по формуле вещества,
которому принадлежит этот объём.</translation>
    </message>
    <message>
        <source>Click the left mouse button on the symbol of the substance
you want to assign the moles to.</source>
        <extracomment>The prompt after New Moles: the student clicks the formula that the amount in moles typed belongs to. One sentence drawn on two lines, broken at its line break; keep one line break, each line shorter than about 60 characters.</extracomment>
        <translation>Щёлкните левой кнопкой мыши по формуле вещества,
которому принадлежит это количество вещества.</translation>
    </message>
    <message>
        <source>Click the left mouse button on the symbol of the substance
you want to assign the mass to.</source>
        <extracomment>The prompt after New Mass: the student clicks the formula that the mass typed belongs to. One sentence drawn on two lines, broken at its line break; keep one line break, each line shorter than about 60 characters.</extracomment>
        <translation>Щёлкните левой кнопкой мыши по формуле вещества,
которому принадлежит эта масса.</translation>
    </message>
</context>
<context>
    <name>Chemistry</name>
    <message>
        <source>yields</source>
        <translation>даёт</translation>
    </message>
    <message>
        <source>not a gas at 0 °C and 1 atm</source>
        <translation>не газ при 0 °C и 1 атм</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>FILE</source>
        <translation>ФАЙЛ</translation>
    </message>
    <message>
        <source>print this help and exit</source>
        <translation>показать эту справку и выйти</translation>
    </message>
    <message>
        <source>print the version and exit</source>
        <translation>показать версию и выйти</translation>
    </message>
    <message>
        <source>take this run&apos;s reactions from %1</source>
        <translation>взять реакции для этого запуска из файла %1</translation>
    </message>
    <message>
        <source>Usage: tavik [--reactions %1]
       tavik --help | --version
A tutor for balancing chemical equations and for stoichiometry with conversion factors.
</source>
        <translation>Запуск: tavik [--reactions %1]
        tavik --help | --version
Тренажёр по расстановке коэффициентов в уравнениях реакций и по стехиометрии
с переводными множителями.
</translation>
    </message>
    <message>
        <source>Without --help or --version it opens its window on the desktop&apos;s display; the standard Qt
options, such as -platform NAME, are understood. The keys are listed in tavik(1) and
in the help book (Help &gt; Index).
</source>
        <translation>Без --help и --version программа открывает окно на экране рабочего стола; обычные
параметры Qt, например -platform ИМЯ, понимаются. Клавиши описаны в tavik(1) и в
справке (Справка &gt; Содержание).
</translation>
    </message>
    <message>
        <source>Try &apos;tavik --help&apos; for more information.</source>
        <translation>Подробнее: «tavik --help».</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>неизвестный параметр «%1»</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>неожиданный аргумент «%1»</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; requires an argument</source>
        <translation>параметру «%1» нужен аргумент</translation>
    </message>
    <message>
        <source>Copyright (C) 2026 the Tavik developers
License GPLv3+: GNU GPL version 3 or later &lt;https://www.gnu.org/licenses/gpl.html&gt;.
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.
</source>
        <extracomment>The lines after &quot;tavik VERSION&quot; in the answer to --version: the copyright, the licence and the warranty, as GNU programs word them in the language. Keep the address as it is.</extracomment>
        <translation>Copyright (C) 2026 разработчики Tavik
Лицензия GPLv3+: GNU GPL версии 3 или более поздней &lt;https://www.gnu.org/licenses/gpl.html&gt;.
Это свободное программное обеспечение: вы можете изменять и распространять его.
Нет НИКАКИХ ГАРАНТИЙ в пределах, допускаемых законом.
</translation>
    </message>
    <message>
        <source>neither DISPLAY nor WAYLAND_DISPLAY is set (start it on a desktop, or under xvfb-run)</source>
        <translation>не заданы ни DISPLAY, ни WAYLAND_DISPLAY (запустите программу на рабочем столе или через xvfb-run)</translation>
    </message>
    <message>
        <source>no Qt platform plugin could be initialized</source>
        <translation>не удалось инициализировать ни один модуль платформы Qt</translation>
    </message>
    <message>
        <source>cannot open a display: %1</source>
        <extracomment>The one line said when the program finds no display to open its window on; %1 is why, in the program&apos;s words or, after a colon, in those of Qt&apos;s platform plugin.</extracomment>
        <translation>не удаётся открыть дисплей: %1</translation>
    </message>
</context>
<context>
    <name>Congratulation</name>
    <message>
        <source>Ta Da !!!!!</source>
        <translation>Ура!!!!!</translation>
    </message>
    <message>
        <source>You are correct !!!</source>
        <translation>Верно!!!</translation>
    </message>
    <message>
        <source>Don&apos;t forget to copy this equation.</source>
        <translation>Не забудьте переписать это уравнение.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>ControlBar</name>
    <message>
        <source>New Mass</source>
        <translation>Новая масса</translation>
    </message>
    <message>
        <source>New Moles</source>
        <translation>Новое количество вещества</translation>
    </message>
    <message>
        <source>New Vol.</source>
        <translation>Новый объём</translation>
    </message>
</context>
<context>
    <name>ControlBarGlyph</name>
    <message>
        <source>New Mass</source>
        <translation>Новая масса</translation>
    </message>
    <message>
        <source>New Moles</source>
        <translation>Новое кол-во</translation>
    </message>
    <message>
        <source>New Vol.</source>
        <translation>Новый объём</translation>
    </message>
</context>
<context>
    <name>EntryDialogs</name>
    <message>
        <source>After entering the value click on the</source>
        <translation>Введите значение и щёлкните</translation>
    </message>
    <message>
        <source>compound you want to give the value.</source>
        <translation>по формуле его вещества.</translation>
    </message>
    <message>
        <source>Enter the value below :</source>
        <translation>Введите значение:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Enter Value</source>
        <translation>Ввод значения</translation>
    </message>
    <message>
        <source>Use the calculator to find the answer.</source>
        <translation>Вычислите ответ на калькуляторе.</translation>
    </message>
    <message>
        <source>Enter the answer to 3 significant figures.</source>
        <translation>Ответ — с 3 значащими цифрами.</translation>
    </message>
    <message>
        <source>Correct Setup !!!</source>
        <translation>Решение верно!!!</translation>
    </message>
</context>
<context>
    <name>Feedback</name>
    <message>
        <source>The set-up has %1 on top already: this card would not cancel them.</source>
        <extracomment>%1: what the set-up has on top (&quot;grams of Na&quot;).</extracomment>
        <translation>В решении сверху уже стоят %1: эта карточка их не сократит.</translation>
    </message>
    <message>
        <source>This card has %1 below the line, and the set-up gives %2: they would not cancel.</source>
        <extracomment>%1: what the card has below its line (&quot;moles of Na&quot;, or &quot;liters&quot; alone); %2: what the set-up gives (&quot;grams of Na&quot;).</extracomment>
        <translation>У этой карточки под чертой стоят %1, а решение даёт %2: они не сократятся.</translation>
    </message>
    <message>
        <source>%1 is not a gas: 22.4 liters per mole holds for gases only.</source>
        <extracomment>%1: the formula of a substance that is not a gas (&quot;Na&quot;).</extracomment>
        <translation>%1 — не газ: молярный объём 22.4 литра на моль верен только для газов.</translation>
    </message>
    <message>
        <source>This card does not lead the set-up to its goal.</source>
        <translation>Эта карточка не ведёт решение к цели.</translation>
    </message>
    <message>
        <source>Round to three significant figures.</source>
        <translation>Округлите до трёх значащих цифр.</translation>
    </message>
    <message>
        <source>Off by a power of ten: check the decimal point and the exponent.</source>
        <translation>Ошибка в степени десяти: проверьте десятичную точку и порядок.</translation>
    </message>
    <message>
        <source>The factor %1 seems left out of your calculation.</source>
        <translation>Похоже, в расчёте пропущен множитель %1.</translation>
    </message>
    <message>
        <source>The factor %1 seems turned over: multiply by its top and divide by its bottom.</source>
        <translation>Похоже, множитель %1 перевёрнут: умножьте на его числитель и разделите на знаменатель.</translation>
    </message>
    <message>
        <source>Work the set-up again on the calculator.</source>
        <translation>Пересчитайте решение на калькуляторе.</translation>
    </message>
    <message>
        <source>Start from %1: the coefficients of the equation turn them into %2.</source>
        <extracomment>Hint for the first card. %1: what the set-up starts from (&quot;grams of Na&quot;); %2: a quantity (&quot;moles of H2&quot;).</extracomment>
        <translation>Начните с %1: коэффициенты уравнения превращают их в %2.</translation>
    </message>
    <message>
        <source>Start from %1: 22.4 liters per mole of a gas turns them into %2.</source>
        <extracomment>Hint for the first card. %1: what the set-up starts from (&quot;liters of H2&quot;); %2: a unit (&quot;moles&quot;).</extracomment>
        <translation>Начните с %1: молярный объём газа, 22.4 литра на моль, превращает их в %2.</translation>
    </message>
    <message>
        <source>Start from %1: the molar mass of %2 turns them into %3.</source>
        <extracomment>Hint for the first card. %1: what the set-up starts from (&quot;grams of Na&quot;); %2: a formula (&quot;Na&quot;); %3: a unit (&quot;moles&quot;).</extracomment>
        <translation>Начните с %1: молярная масса %2 превращает их в %3.</translation>
    </message>
    <message>
        <source>The set-up gives %1: the coefficients of the equation turn them into %2.</source>
        <extracomment>Hint for a later card. %1: what the set-up gives (&quot;moles of Na&quot;); %2: a quantity (&quot;moles of H2&quot;).</extracomment>
        <translation>Решение даёт %1: коэффициенты уравнения превращают их в %2.</translation>
    </message>
    <message>
        <source>The set-up gives %1: 22.4 liters per mole of a gas turns them into %2.</source>
        <extracomment>Hint for a later card. %1: what the set-up gives (&quot;moles of NH3&quot;); %2: a unit (&quot;liters&quot;).</extracomment>
        <translation>Решение даёт %1: молярный объём газа, 22.4 литра на моль, превращает их в %2.</translation>
    </message>
    <message>
        <source>The set-up gives %1: the molar mass of %2 turns them into %3.</source>
        <extracomment>Hint for a later card. %1: what the set-up gives (&quot;moles of H2&quot;); %2: a formula (&quot;H2&quot;); %3: a unit (&quot;grams&quot;).</extracomment>
        <translation>Решение даёт %1: молярная масса %2 превращает их в %3.</translation>
    </message>
    <message>
        <source>This card gives %1, and the goal is %2.</source>
        <comment>the goal a substance</comment>
        <extracomment>The card leads to another substance than the goal&apos;s. %1: what the card gives (&quot;grams of Na&quot;); %2: the goal&apos;s formula (&quot;H2&quot;).</extracomment>
        <translation>Эта карточка даёт %1, а искомое вещество — %2.</translation>
    </message>
    <message>
        <source>This card gives %1, and the goal is %2.</source>
        <comment>the goal a quantity</comment>
        <extracomment>The card leads to the goal&apos;s substance in another unit. %1: what the card gives (&quot;liters of H2&quot;); %2: the goal (&quot;grams of H2&quot;).</extracomment>
        <translation>Эта карточка даёт %1, а цель — %2.</translation>
    </message>
    <message>
        <source>%1 is written as a gas, but it is not a gas at 0 °C and 1 atm: it has no volume here.</source>
        <translation>Вещество %1 записано как газ, но при 0 °C и 1 атм это не газ: объёма у него здесь нет.</translation>
    </message>
    <message>
        <source>Round the last figure, do not cut it off: it goes up by one when the figure after it is 5 or more.</source>
        <translation>Округляйте последнюю цифру, а не отбрасывайте следующие: она увеличивается на единицу, если следующая цифра 5 или больше.</translation>
    </message>
    <message>
        <source>Keep every figure on the calculator until the end: round only the answer.</source>
        <translation>Сохраняйте все цифры на калькуляторе до конца: округляйте только ответ.</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 и %2</translation>
    </message>
    <message>
        <source>Right; with three significant figures it is %1</source>
        <translation>Верно; с тремя значащими цифрами это %1</translation>
    </message>
    <message>
        <source>Multiply %1 by %2.</source>
        <translation>Умножьте %1 на %2.</translation>
    </message>
    <message>
        <source>Divide %1 by %2.</source>
        <translation>Разделите %1 на %2.</translation>
    </message>
    <message>
        <source>Multiply %1 by %2, then divide by %3.</source>
        <translation>Умножьте %1 на %2, затем разделите на %3.</translation>
    </message>
    <message>
        <source>The keys, in order: %1</source>
        <translation>Клавиши по порядку: %1</translation>
    </message>
</context>
<context>
    <name>Formula</name>
    <message>
        <source>a count over %1</source>
        <translation>индекс больше %1</translation>
    </message>
    <message>
        <source>a count of 0</source>
        <translation>индекс, равный 0</translation>
    </message>
    <message>
        <source>a count that starts with 0 (the letter O typed as a zero?)</source>
        <translation>индекс начинается с 0 (буква O набрана как ноль?)</translation>
    </message>
    <message>
        <source>more than %1 atoms of one element</source>
        <translation>атомов одного элемента больше %1</translation>
    </message>
    <message>
        <source>%1 is the old name of element %2: write %3</source>
        <translation>%1 — старое обозначение элемента № %2: пишите %3</translation>
    </message>
    <message>
        <source>unknown element %1</source>
        <translation>неизвестный элемент %1</translation>
    </message>
    <message>
        <source>groups nested more than %1 deep</source>
        <translation>слишком глубокая вложенность групп (больше %1)</translation>
    </message>
    <message>
        <source>unclosed parenthesis</source>
        <translation>незакрытая круглая скобка</translation>
    </message>
    <message>
        <source>unclosed bracket</source>
        <translation>незакрытая квадратная скобка</translation>
    </message>
    <message>
        <source>%1 closed by %2</source>
        <translation>скобка %1 закрыта скобкой %2</translation>
    </message>
    <message>
        <source>a closing parenthesis without its opening one</source>
        <translation>закрывающая круглая скобка без открывающей</translation>
    </message>
    <message>
        <source>a closing bracket without its opening one</source>
        <translation>закрывающая квадратная скобка без открывающей</translation>
    </message>
    <message>
        <source>a hydrate dot inside a group</source>
        <translation>точка кристаллогидрата внутри группы</translation>
    </message>
    <message>
        <source>a count that follows no element or group</source>
        <translation>индекс стоит не после элемента или группы</translation>
    </message>
    <message>
        <source>an element symbol must begin with a capital letter</source>
        <translation>символ элемента должен начинаться с заглавной буквы</translation>
    </message>
    <message>
        <source>a blank inside the formula</source>
        <translation>пробел внутри формулы</translation>
    </message>
    <message>
        <source>unexpected character %1</source>
        <translation>неожиданный знак %1</translation>
    </message>
    <message>
        <source>an empty group</source>
        <translation>пустая группа</translation>
    </message>
    <message>
        <source>no element where the formula should go on</source>
        <translation>нет элемента там, где формула должна продолжаться</translation>
    </message>
    <message>
        <source>a count before the formula</source>
        <translation>число перед формулой</translation>
    </message>
    <message>
        <source>unknown state (%1): write (s), (l), (g) or (aq)</source>
        <translation>неизвестное агрегатное состояние (%1): пишите (s), (l), (g) или (aq)</translation>
    </message>
    <message>
        <source>something after the state</source>
        <translation>что-то лишнее после агрегатного состояния</translation>
    </message>
    <message>
        <source>an empty formula</source>
        <translation>пустая формула</translation>
    </message>
    <message>
        <source>nothing after the hydrate dot</source>
        <translation>после точки кристаллогидрата ничего нет</translation>
    </message>
    <message>
        <source>%1 at character %2 of &quot;%3&quot;</source>
        <translation>%1 (знак %2 в «%3»)</translation>
    </message>
    <message>
        <source>open bracket</source>
        <comment>a formula&apos;s group, as a screen reader says it</comment>
        <translation>скобка открывается</translation>
    </message>
    <message>
        <source>close bracket</source>
        <comment>a formula&apos;s group, as a screen reader says it</comment>
        <translation>скобка закрывается</translation>
    </message>
    <message>
        <source>dot</source>
        <comment>a hydrate&apos;s dot, as a screen reader says it</comment>
        <translation>точка</translation>
    </message>
    <message>
        <source>solid</source>
        <comment>the state (s), as a screen reader says it</comment>
        <translation>твёрдое</translation>
    </message>
    <message>
        <source>liquid</source>
        <comment>the state (l), as a screen reader says it</comment>
        <translation>жидкость</translation>
    </message>
    <message>
        <source>gas</source>
        <comment>the state (g), as a screen reader says it</comment>
        <translation>газ</translation>
    </message>
    <message>
        <source>aqueous</source>
        <comment>the state (aq), as a screen reader says it</comment>
        <translation>раствор</translation>
    </message>
    <message>
        <source>a no-break space (%1)</source>
        <translation>неразрывный пробел (%1)</translation>
    </message>
    <message>
        <source>a narrow no-break space (%1)</source>
        <translation>узкий неразрывный пробел (%1)</translation>
    </message>
    <message>
        <source>a zero-width space (%1)</source>
        <translation>пробел нулевой ширины (%1)</translation>
    </message>
    <message>
        <source>a zero-width no-break space (%1)</source>
        <translation>неразрывный пробел нулевой ширины (%1)</translation>
    </message>
    <message>
        <source>a soft hyphen (%1)</source>
        <translation>мягкий перенос (%1)</translation>
    </message>
    <message>
        <source>an invisible character (%1)</source>
        <translation>невидимый знак (%1)</translation>
    </message>
    <message>
        <source>%1, which does not show: delete it, or type a plain blank</source>
        <translation>%1, которого не видно: удалите его или введите обычный пробел</translation>
    </message>
</context>
<context>
    <name>Frame</name>
    <message>
        <source>Stoichiometry</source>
        <translation>Стехиометрия</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Tavik Help</source>
        <translation>Справка Tavik</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Навигация</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Вперёд</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>В начало</translation>
    </message>
</context>
<context>
    <name>Limiting</name>
    <message>
        <source>Watch how this one is worked: press Next step for each step.</source>
        <extracomment>The tutor begins a worked example.</extracomment>
        <translation>Посмотрите, как решается эта задача: нажимайте «Следующий шаг» на каждом шаге.</translation>
    </message>
    <message>
        <source>Now you: this problem has the same shape.</source>
        <extracomment>The worked example is over: the student&apos;s problem follows.</extracomment>
        <translation>Теперь вы: эта задача устроена так же.</translation>
    </message>
    <message>
        <source>A set-up starts from %1.</source>
        <extracomment>The worked example: a set-up begins; %1 the given quantity.</extracomment>
        <translation>Исходная величина решения: %1.</translation>
    </message>
    <message>
        <source>It ends in %1.</source>
        <extracomment>The worked example: %1 the goal of the set-up (&quot;grams of NaOH&quot;).</extracomment>
        <translation>Искомая величина: %1.</translation>
    </message>
    <message>
        <source>On the calculator the set-up gives %1.</source>
        <extracomment>The worked example: %1 the answer of a set-up (&quot;17.4 grams of NaOH(aq)&quot;).</extracomment>
        <translation>На калькуляторе решение даёт %1.</translation>
    </message>
    <message>
        <source>Both make the same amount of product: they are in the exact ratio, and either may be taken as limiting. Nothing will be left over.</source>
        <extracomment>The two givens are in the exact ratio of the equation.</extracomment>
        <translation>Оба дают одинаковое количество продукта: они взяты точно в отношении уравнения, и любой можно считать лимитирующим. Ничего не останется.</translation>
    </message>
    <message>
        <source>%1 makes less product: it runs out first and is the limiting reactant.</source>
        <extracomment>The worked example: %1 the formula of the limiting reactant.</extracomment>
        <translation>%1 даёт меньше продукта: этот реагент расходуется первым и является лимитирующим реагентом.</translation>
    </message>
    <message>
        <source>The theoretical yield is what the limiting reactant makes: %1.</source>
        <extracomment>The worked example: %1 the theoretical yield (&quot;17.4 grams of NaOH(aq)&quot;).</extracomment>
        <translation>Теоретический выход — это то, что даёт лимитирующий реагент: %1.</translation>
    </message>
    <message>
        <source>%1 less %2 used leaves %3.</source>
        <extracomment>The worked example: %1 the amount given, %2 the amount used, %3 what is left (each &quot;10.0 grams of H2O(l)&quot;).</extracomment>
        <translation>Было %1, израсходовано %2, осталось %3.</translation>
    </message>
    <message>
        <source>%1 over %2, times 100, is a percent yield of %3 %.</source>
        <extracomment>The worked example: %1 the actual yield, %2 the theoretical yield, %3 the percent yield (a number).</extracomment>
        <translation>Выход: %1 / %2 × 100 = %3 %.</translation>
    </message>
    <message>
        <source>%1 react with %2.</source>
        <extracomment>The givens of a problem: %1 and %2 the two quantities (&quot;10.0 grams of Na(s)&quot;).</extracomment>
        <translation>В реакцию вступают %1 и %2.</translation>
    </message>
    <message>
        <source>How much %1 can form, and how much of the reactant in excess is left over?</source>
        <extracomment>The question of a problem in Manual mode, where the student&apos;s goal cells give the unit: %1 the product&apos;s formula.</extracomment>
        <translation>Сколько %1 может образоваться и сколько реагента, взятого в избытке, останется?</translation>
    </message>
    <message>
        <source>%1 were collected: what is the percent yield?</source>
        <extracomment>The actual yield of a problem: %1 the quantity of the product (&quot;4.10 grams of NaOH(aq)&quot;).</extracomment>
        <translation>Получено %1. Каков выход продукта в процентах?</translation>
    </message>
    <message>
        <source>Start the next set-up from the given quantity of the limiting reactant.</source>
        <extracomment>Manual mode, the third set-up.</extracomment>
        <translation>Начните следующее решение с данной величины лимитирующего реагента.</translation>
    </message>
    <message>
        <source>Choose a given quantity to start a set-up from.</source>
        <extracomment>Manual mode: the student clicks one of the two given quantities.</extracomment>
        <translation>Выберите данную величину, с которой начнётся решение.</translation>
    </message>
    <message>
        <source>Choose the goal: the %1 used.</source>
        <extracomment>Manual mode: %1 the unit and formula of the excess reactant (&quot;grams of H2O&quot;).</extracomment>
        <translation>Выберите искомую величину: израсходованные %1.</translation>
    </message>
    <message>
        <source>Choose the same goal as the first set-up: %1.</source>
        <extracomment>Manual mode, the second set-up: %1 the goal of the first (&quot;moles of NaOH&quot;).</extracomment>
        <translation>Выберите ту же искомую величину, что и в первом решении: %1.</translation>
    </message>
    <message>
        <source>Choose the goal: the moles or grams of %1.</source>
        <extracomment>Manual mode: the goal of the first set-up; %1 the product&apos;s formula.</extracomment>
        <translation>Выберите искомую величину: моли или граммы %1.</translation>
    </message>
    <message>
        <source>Pick the conversion factors.</source>
        <extracomment>While the cards of a set-up are picked.</extracomment>
        <translation>Выберите коэффициенты пересчёта.</translation>
    </message>
    <message>
        <source>Use the calculator and type the answer to 3 significant figures.</source>
        <extracomment>After the last card of a set-up.</extracomment>
        <translation>Посчитайте на калькуляторе и введите ответ с 3 значащими цифрами.</translation>
    </message>
    <message>
        <source>Which reactant runs out first? Choose the limiting reactant.</source>
        <extracomment>Both set-ups are worked.</extracomment>
        <translation>Какой реагент израсходуется первым? Выберите лимитирующий реагент.</translation>
    </message>
    <message>
        <source>Type the percent yield to 3 significant figures.</source>
        <extracomment>The last step of a problem with an actual yield.</extracomment>
        <translation>Введите выход в процентах с 3 значащими цифрами.</translation>
    </message>
    <message>
        <source>Solved! Press Next problem for the next one.</source>
        <extracomment>A problem is solved.</extracomment>
        <translation>Решено! Нажмите «Следующая задача», чтобы перейти к следующей.</translation>
    </message>
    <message>
        <source>Your goal is %1.</source>
        <extracomment>The goal of a set-up: %1 the unit and formula (&quot;moles of NaOH&quot;).</extracomment>
        <translation>Найти: %1.</translation>
    </message>
    <message>
        <source>The amount used is worked from the limiting reactant: start from its given quantity.</source>
        <extracomment>Manual mode, the third set-up started from the excess reactant.</extracomment>
        <translation>Израсходованное количество считают от лимитирующего реагента: начните с его данной величины.</translation>
    </message>
    <message>
        <source>This quantity is worked already: start from the other one.</source>
        <extracomment>Manual mode: a given whose set-up is worked already.</extracomment>
        <translation>Эта величина уже посчитана: начните с другой.</translation>
    </message>
    <message>
        <source>What is left is subtracted from what was given: the goal is the %1 used.</source>
        <extracomment>Manual mode: %1 the unit and formula of the excess reactant as given (&quot;grams of H2O&quot;).</extracomment>
        <translation>Остаток вычитают из данного: искомая величина — израсходованные %1.</translation>
    </message>
    <message>
        <source>Both set-ups must end in the same quantity to be compared: %1.</source>
        <extracomment>Manual mode, the second set-up: %1 the goal of the first (&quot;moles of NaOH&quot;).</extracomment>
        <translation>Чтобы сравнить решения, оба должны давать одну и ту же величину: %1.</translation>
    </message>
    <message>
        <source>The goal is an amount of %1, the product asked for.</source>
        <extracomment>Manual mode: a goal that is not the product asked (%1), or liters of what is no gas.</extracomment>
        <translation>Искомая величина — количество %1, продукта, о котором спрашивают.</translation>
    </message>
    <message>
        <source>Type the number with a decimal point, not a comma.</source>
        <extracomment>A typed answer with a decimal comma.</extracomment>
        <translation>Введите число с десятичной точкой, а не с запятой.</translation>
    </message>
    <message>
        <source>Type the number alone, without a unit.</source>
        <extracomment>A typed answer with a unit or other text after its number.</extracomment>
        <translation>Введите только число, без единицы измерения.</translation>
    </message>
    <message>
        <source>You must enter a number.</source>
        <extracomment>A typed answer that is no number.</extracomment>
        <translation>Нужно ввести число.</translation>
    </message>
    <message>
        <source>That much product would need more of the limiting reactant than there is: the yield is what the limiting reactant makes.</source>
        <extracomment>The theoretical yield typed is what the excess reactant could make.</extracomment>
        <translation>Для такого количества продукта лимитирующего реагента не хватит: выход — это то, что даёт лимитирующий реагент.</translation>
    </message>
    <message>
        <source>The theoretical yield is one of the two amounts of product your set-ups gave.</source>
        <extracomment>Another wrong theoretical yield.</extracomment>
        <translation>Теоретический выход — одно из двух количеств продукта, полученных в ваших решениях.</translation>
    </message>
    <message>
        <source>That is the amount the reaction uses. What is left is what was given less what was used.</source>
        <extracomment>What is left over was asked, and the amount used was typed.</extracomment>
        <translation>Это количество, которое расходует реакция. Остаток — это данное минус израсходованное.</translation>
    </message>
    <message>
        <source>Subtract the amount used from the amount given, and round to 3 significant figures.</source>
        <extracomment>Another wrong figure for what is left over.</extracomment>
        <translation>Вычтите израсходованное количество из данного и округлите до 3 значащих цифр.</translation>
    </message>
    <message>
        <source>A yield cannot pass 100 %: divide the actual yield by the theoretical yield.</source>
        <extracomment>A percent yield over 100.</extracomment>
        <translation>Выход не может быть больше 100 %: разделите практический выход на теоретический.</translation>
    </message>
    <message>
        <source>Divide the actual yield by the theoretical yield and multiply by 100.</source>
        <extracomment>Another wrong percent yield.</extracomment>
        <translation>Разделите практический выход на теоретический и умножьте на 100.</translation>
    </message>
    <message>
        <source>The smaller mass is not what runs out first: compare what each reactant can make, not what it weighs.</source>
        <extracomment>The reactant of the smaller mass was taken as limiting.</extracomment>
        <translation>Меньшая масса ещё не значит, что реагент израсходуется первым: сравните, сколько продукта может дать каждый реагент, а не сколько он весит.</translation>
    </message>
    <message>
        <source>Fewer moles is not enough: the coefficients say how many moles of each the reaction takes.</source>
        <extracomment>The reactant of fewer moles was taken as limiting, without the coefficients.</extracomment>
        <translation>Меньшего числа молей недостаточно: коэффициенты показывают, сколько молей каждого реагента расходует реакция.</translation>
    </message>
    <message>
        <source>This reactant makes the larger amount of product: the limiting one makes less.</source>
        <extracomment>The reactant that makes more product was taken as limiting.</extracomment>
        <translation>Этот реагент даёт больше продукта: лимитирующий даёт меньше.</translation>
    </message>
    <message>
        <source>The amount used of the other reactant follows from the limiting reactant.</source>
        <extracomment>Hint, Manual mode.</extracomment>
        <translation>Израсходованное количество другого реагента находят по лимитирующему реагенту.</translation>
    </message>
    <message>
        <source>Each given quantity gets a set-up of its own, to the same amount of product.</source>
        <translation>Для каждой данной величины — своё решение, до одной и той же величины продукта.</translation>
    </message>
    <message>
        <source>A set-up ends in the quantity the step asks for: choose its cell in the chart.</source>
        <extracomment>Hint, Manual mode.</extracomment>
        <translation>Решение заканчивается величиной, которую требует шаг: выберите её клетку в таблице.</translation>
    </message>
    <message>
        <source>Multiply by every number above a line and divide by every number below it, then round to 3 significant figures.</source>
        <extracomment>Hint on a set-up&apos;s answer.</extracomment>
        <translation>Умножьте на каждое число над чертой и разделите на каждое число под ней, затем округлите до 3 значащих цифр.</translation>
    </message>
    <message>
        <source>The reactant that makes less product runs out first: compare the answers of your two set-ups.</source>
        <extracomment>Hint on the choice of the limiting reactant.</extracomment>
        <translation>Первым расходуется реагент, который даёт меньше продукта: сравните ответы двух ваших решений.</translation>
    </message>
    <message>
        <source>The theoretical yield is what the limiting reactant can make.</source>
        <extracomment>Hint on the theoretical yield.</extracomment>
        <translation>Теоретический выход — это то, что может дать лимитирующий реагент.</translation>
    </message>
    <message>
        <source>What is left is the amount given less the amount used.</source>
        <extracomment>Hint on what is left over.</extracomment>
        <translation>Остаток — это данное количество минус израсходованное.</translation>
    </message>
    <message>
        <source>Percent yield is the actual yield divided by the theoretical yield, times 100.</source>
        <extracomment>Hint on the percent yield.</extracomment>
        <translation>Выход в процентах — это практический выход, делённый на теоретический и умноженный на 100.</translation>
    </message>
    <message>
        <source>Limiting reactant</source>
        <extracomment>The accessible name of the limiting-reactant pane.</extracomment>
        <translation>Лимитирующий реагент</translation>
    </message>
    <message>
        <source>You have completed all of the reactions. If you would like to do them again press F5.</source>
        <extracomment>Every reaction of the set has had its problems.</extracomment>
        <translation>Вы прошли все реакции. Чтобы пройти их ещё раз, нажмите F5.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Сообщение</translation>
    </message>
    <message>
        <source>Given</source>
        <extracomment>The columns of the table of moles: the quantity given, then before, change and after the reaction.</extracomment>
        <translation>Дано</translation>
    </message>
    <message>
        <source>Before (mol)</source>
        <extracomment>The table of moles on the Work page: its columns.</extracomment>
        <translation>До (моль)</translation>
    </message>
    <message>
        <source>Change (mol)</source>
        <translation>Δn (моль)</translation>
    </message>
    <message>
        <source>After (mol)</source>
        <translation>После (моль)</translation>
    </message>
    <message>
        <source>Moles before, change and after</source>
        <extracomment>The accessible name of the table of moles.</extracomment>
        <translation>Количество вещества до, изменение и после</translation>
    </message>
    <message>
        <source>None of the reactions chosen has two reactants. Choose others on the Reactions menu.</source>
        <extracomment>The reactions chosen on the Reactions menu have none with two reactants.</extracomment>
        <translation>Ни в одной из выбранных реакций нет двух реагентов. Выберите другие в меню Реакции.</translation>
    </message>
    <message>
        <source>yields</source>
        <extracomment>The arrow of a reaction, as a screen reader says it.</extracomment>
        <translation>даёт</translation>
    </message>
    <message>
        <source>blank</source>
        <translation>пусто</translation>
    </message>
    <message>
        <source>Set-up line:</source>
        <translation>Решение:</translation>
    </message>
    <message>
        <source>From %1%2</source>
        <extracomment>A set-up worked: %1 where it started (&quot;10.0 grams Na&quot;), %2 its result (&quot; = 17.4 grams NaOH&quot;).</extracomment>
        <translation>От %1%2</translation>
    </message>
    <message>
        <source>Next &amp;step</source>
        <extracomment>The button that takes the worked example a step on.</extracomment>
        <translation>Следующий &amp;шаг</translation>
    </message>
    <message>
        <source>theoretical yield %1; left over %2; percent yield %3 %</source>
        <extracomment>The answers of a problem on the Work page: %1 the theoretical yield, %2 what is left of the other reactant, %3 the percent yield (a number).</extracomment>
        <translation>теоретический выход %1; остаток %2; выход %3 %</translation>
    </message>
    <message>
        <source>theoretical yield %1; left over %2</source>
        <extracomment>The answers of a problem on the Work page: %1 the theoretical yield, %2 what is left of the other reactant.</extracomment>
        <translation>теоретический выход %1; остаток %2</translation>
    </message>
    <message>
        <source>How many %1 can form, and how much of the reactant in excess is left over?</source>
        <extracomment>The question of a problem: %1 the unit and formula of the yield asked (&quot;grams of NaOH(aq)&quot;).</extracomment>
        <translation>Сколько %1 может образоваться и сколько реагента, взятого в избытке, останется?</translation>
    </message>
    <message>
        <source>Type the theoretical yield: how many %1 can form?</source>
        <extracomment>%1 the unit and the product&apos;s formula (&quot;grams of NaOH(aq)&quot;).</extracomment>
        <translation>Введите теоретический выход: сколько %1 может образоваться?</translation>
    </message>
    <message>
        <source>Subtract on the calculator: how many %1 are left over?</source>
        <extracomment>%1 the unit and the formula of the excess reactant (&quot;grams of H2O(l)&quot;).</extracomment>
        <translation>Вычтите на калькуляторе: сколько %1 останется?</translation>
    </message>
    <message>
        <source>It is the card %1.</source>
        <extracomment>Hint on a set-up, the second: %1 the card that does what the first hint said (&quot;2 mole NaOH / 2 mole H2O&quot;).</extracomment>
        <translation>Это карточка %1.</translation>
    </message>
    <message>
        <source>Next &amp;problem</source>
        <extracomment>The button that poses the next problem once one is solved.</extracomment>
        <translation>Следующая за&amp;дача</translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <source>&amp;Stoichiometry</source>
        <translation>&amp;Стехиометрия</translation>
    </message>
    <message>
        <source>&amp;Balancing reactions ... F2</source>
        <translation>&amp;Расстановка коэффициентов ... F2</translation>
    </message>
    <message>
        <source>Stoichiometry &amp;Problems ... F3</source>
        <translation>&amp;Задачи по стехиометрии ... F3</translation>
    </message>
    <message>
        <source>E&amp;xit ... Alt-X</source>
        <translation>&amp;Выход ... Alt+X</translation>
    </message>
    <message>
        <source>&amp;Mode</source>
        <translation>&amp;Режим</translation>
    </message>
    <message>
        <source>&amp;Auto</source>
        <translation>&amp;Автоматический</translation>
    </message>
    <message>
        <source>&amp;Manual</source>
        <translation>&amp;Ручной</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Спра&amp;вка</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>&amp;Содержание</translation>
    </message>
    <message>
        <source>Using help</source>
        <translation>Как пользоваться справкой</translation>
    </message>
    <message>
        <source>&amp;Next Reaction</source>
        <translation>&amp;Следующая реакция</translation>
    </message>
    <message>
        <source>&amp;Quit Reactions</source>
        <translation>&amp;Закончить реакции</translation>
    </message>
    <message>
        <source>&amp;Random Value</source>
        <translation>Случайное з&amp;начение</translation>
    </message>
    <message>
        <source>&amp;Work...</source>
        <translation>Р&amp;абота...</translation>
    </message>
    <message>
        <source>&amp;Reactions</source>
        <translation>Р&amp;еакции</translation>
    </message>
    <message>
        <source>&amp;Built-in</source>
        <translation>&amp;Встроенные</translation>
    </message>
    <message>
        <source>Level &amp;1</source>
        <translation>Уровень &amp;1</translation>
    </message>
    <message>
        <source>Level &amp;2</source>
        <translation>Уровень &amp;2</translation>
    </message>
    <message>
        <source>Level &amp;3</source>
        <translation>Уровень &amp;3</translation>
    </message>
    <message>
        <source>&amp;From file...</source>
        <translation>Из &amp;файла...</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Подсказка</translation>
    </message>
    <message>
        <source>L&amp;imiting Reactant Problems ... F5</source>
        <translation>&amp;Лимитирующий реагент ... F5</translation>
    </message>
    <message>
        <source>Show &amp;me</source>
        <translation>Пока&amp;жите</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>You have completed all of the reactions. If you would like to do them again press F2.</source>
        <translation>Вы прошли все реакции. Чтобы пройти их ещё раз, нажмите F2.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Сообщение</translation>
    </message>
    <message>
        <source>You are incorrect!!!</source>
        <translation>Неверно!!!</translation>
    </message>
    <message>
        <source>Sorry</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>The value must be between 0.01 and 9999 !!</source>
        <translation>Значение должно быть от 0.01 до 9999!!</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Внимание</translation>
    </message>
    <message>
        <source>This substance is not a gas!!!!</source>
        <translation>Это вещество не газ!!!!</translation>
    </message>
    <message>
        <source>A value must exist to start with!!</source>
        <translation>Исходной величиной может быть только заполненная клетка!</translation>
    </message>
    <message>
        <source>A goal value must be blank!!</source>
        <translation>Искомой величиной может быть только пустая клетка!</translation>
    </message>
    <message>
        <source>You are correct!!!!!  Be sure to copy the setup onto your paper.  It will disappear when you click OK</source>
        <translation>Верно!!!!!  Обязательно перепишите решение в тетрадь.  Оно исчезнет, когда вы нажмёте OK.</translation>
    </message>
    <message>
        <source>You must enter a number !!</source>
        <translation>Нужно ввести число!!</translation>
    </message>
    <message>
        <source>Use a decimal point, as in 2.5</source>
        <translation>Десятичные дроби пишите через точку: 2.5, а не 2,5.</translation>
    </message>
    <message>
        <source>This is the incorrect conversion factor. The units will not work out!!</source>
        <translation>Это не тот коэффициент пересчёта. Единицы измерения не сократятся!!</translation>
    </message>
    <message>
        <source>Sorry Charlie</source>
        <translation>Промах</translation>
    </message>
    <message>
        <source>You are incorrect!!!!!  Try again</source>
        <translation>Неверно!!!!!  Попробуйте ещё раз.</translation>
    </message>
    <message>
        <source>You have completed the chart for this reaction. Be sure to copy it and select Next Reaction or Quit Reactions to quit.</source>
        <translation>Таблица для этой реакции заполнена. Обязательно перепишите её, затем выберите «Следующая реакция» или, чтобы закончить, «Закончить реакции».</translation>
    </message>
    <message>
        <source>You have completed all of the reactions. If you would like to do them again press F3.</source>
        <translation>Вы прошли все реакции. Чтобы пройти их ещё раз, нажмите F3.</translation>
    </message>
    <message>
        <source>You are correct!!!!!  Be sure to copy the setup onto your paper. It will disappear when you click OK</source>
        <translation>Верно!!!!!  Обязательно перепишите решение в тетрадь. Оно исчезнет, когда вы нажмёте OK.</translation>
    </message>
    <message>
        <source>Type the number only, without its unit, as in 4.05</source>
        <translation>Введите только число, без единицы, например 4.05</translation>
    </message>
</context>
<context>
    <name>PaneParts</name>
    <message>
        <source>Left click</source>
        <translation>Щелчок левой кнопкой</translation>
    </message>
    <message>
        <source>Right click</source>
        <translation>Щелчок правой кнопкой</translation>
    </message>
</context>
<context>
    <name>Problems</name>
    <message>
        <source>Word problem</source>
        <translation>Задача</translation>
    </message>
</context>
<context>
    <name>Quantities</name>
    <message>
        <source>grams of %1</source>
        <comment>how many</comment>
        <extracomment>After &quot;How many&quot; in a question: &quot;How many grams of N2(g) react with 10.0 grams of Na ?&quot;. %1 is the formula.</extracomment>
        <translation>граммов %1</translation>
    </message>
    <message>
        <source>moles of %1</source>
        <comment>how many</comment>
        <extracomment>After &quot;How many&quot; in a question: &quot;How many moles of H2 are needed to produce ...?&quot;. %1 is the formula.</extracomment>
        <translation>молей %1</translation>
    </message>
    <message>
        <source>liters of %1</source>
        <comment>how many</comment>
        <extracomment>After &quot;How many&quot; in a question: &quot;How many liters of NH3(g) can be made from ...?&quot;. %1 is the formula.</extracomment>
        <translation>литров %1</translation>
    </message>
    <message>
        <source>grams of %1</source>
        <comment>has</comment>
        <extracomment>What a set-up or a card has: &quot;The set-up has grams of Na on top already&quot;, &quot;This card has grams of Na below the line&quot;. %1 is the formula.</extracomment>
        <translation>граммы %1</translation>
    </message>
    <message>
        <source>moles of %1</source>
        <comment>has</comment>
        <extracomment>What a set-up or a card has: &quot;The set-up has moles of H2 on top already&quot;, &quot;This card has moles of Na below the line&quot;. %1 is the formula.</extracomment>
        <translation>моли %1</translation>
    </message>
    <message>
        <source>liters of %1</source>
        <comment>has</comment>
        <extracomment>What a set-up or a card has: &quot;The set-up has liters of H2 on top already&quot;, &quot;This card has liters of H2 below the line&quot;. %1 is the formula.</extracomment>
        <translation>литры %1</translation>
    </message>
    <message>
        <source>grams</source>
        <comment>has</comment>
        <extracomment>What a card has, of no one substance: &quot;This card has grams below the line&quot;.</extracomment>
        <translation>граммы</translation>
    </message>
    <message>
        <source>moles</source>
        <comment>has</comment>
        <extracomment>What a card has, of no one substance: &quot;This card has moles below the line&quot; (the 22.4-liter card).</extracomment>
        <translation>моли</translation>
    </message>
    <message>
        <source>liters</source>
        <comment>has</comment>
        <extracomment>What a card has, of no one substance: &quot;This card has liters below the line&quot; (the 22.4-liter card).</extracomment>
        <translation>литры</translation>
    </message>
    <message>
        <source>grams of %1</source>
        <comment>gives</comment>
        <extracomment>What a card or the set-up gives: &quot;This card gives grams of Na&quot;, &quot;The set-up gives grams of Na: ...&quot;. %1 is the formula.</extracomment>
        <translation>граммы %1</translation>
    </message>
    <message>
        <source>moles of %1</source>
        <comment>gives</comment>
        <extracomment>What a card or the set-up gives: &quot;This card gives moles of Na&quot;, &quot;The set-up gives moles of Na: ...&quot;. %1 is the formula.</extracomment>
        <translation>моли %1</translation>
    </message>
    <message>
        <source>liters of %1</source>
        <comment>gives</comment>
        <extracomment>What a card or the set-up gives: &quot;This card gives liters of H2&quot;, &quot;The set-up gives liters of H2: ...&quot;. %1 is the formula.</extracomment>
        <translation>литры %1</translation>
    </message>
    <message>
        <source>grams of %1</source>
        <comment>goal</comment>
        <extracomment>The goal of the set-up: &quot;This card gives liters of H2, and the goal is grams of H2.&quot; %1 is the formula.</extracomment>
        <translation>граммы %1</translation>
    </message>
    <message>
        <source>moles of %1</source>
        <comment>goal</comment>
        <extracomment>The goal of the set-up: &quot;This card gives grams of H2, and the goal is moles of H2.&quot; %1 is the formula.</extracomment>
        <translation>моли %1</translation>
    </message>
    <message>
        <source>liters of %1</source>
        <comment>goal</comment>
        <extracomment>The goal of the set-up: &quot;This card gives grams of NH3, and the goal is liters of NH3.&quot; %1 is the formula.</extracomment>
        <translation>литры %1</translation>
    </message>
    <message>
        <source>grams of %1</source>
        <comment>start from</comment>
        <extracomment>What the set-up starts from: &quot;Start from grams of Na: the molar mass of Na turns them into moles.&quot; %1 is the formula.</extracomment>
        <translation>граммов %1</translation>
    </message>
    <message>
        <source>moles of %1</source>
        <comment>start from</comment>
        <extracomment>What the set-up starts from: &quot;Start from moles of H2: the coefficients ... turn them into moles of NH3.&quot; %1 is the formula.</extracomment>
        <translation>молей %1</translation>
    </message>
    <message>
        <source>liters of %1</source>
        <comment>start from</comment>
        <extracomment>What the set-up starts from: &quot;Start from liters of H2: 22.4 liters per mole of a gas turns them into moles.&quot; %1 is the formula.</extracomment>
        <translation>литров %1</translation>
    </message>
    <message>
        <source>grams of %1</source>
        <comment>turns into</comment>
        <extracomment>What a card turns the set-up&apos;s quantity into: &quot;the coefficients of the equation turn them into grams of H2&quot;. %1 is the formula.</extracomment>
        <translation>граммы %1</translation>
    </message>
    <message>
        <source>moles of %1</source>
        <comment>turns into</comment>
        <extracomment>What a card turns the set-up&apos;s quantity into: &quot;the coefficients of the equation turn them into moles of H2&quot;. %1 is the formula.</extracomment>
        <translation>моли %1</translation>
    </message>
    <message>
        <source>liters of %1</source>
        <comment>turns into</comment>
        <extracomment>What a card turns the set-up&apos;s quantity into: &quot;the coefficients of the equation turn them into liters of H2&quot;. %1 is the formula.</extracomment>
        <translation>литры %1</translation>
    </message>
    <message>
        <source>grams</source>
        <comment>turns into</comment>
        <extracomment>What a card turns the set-up&apos;s quantity into: &quot;the molar mass of H2 turns them into grams.&quot;</extracomment>
        <translation>граммы</translation>
    </message>
    <message>
        <source>moles</source>
        <comment>turns into</comment>
        <extracomment>What a card turns the set-up&apos;s quantity into: &quot;the molar mass of Na turns them into moles.&quot;</extracomment>
        <translation>моли</translation>
    </message>
    <message>
        <source>liters</source>
        <comment>turns into</comment>
        <extracomment>What a card turns the set-up&apos;s quantity into: &quot;22.4 liters per mole of a gas turns them into liters.&quot;</extracomment>
        <translation>литры</translation>
    </message>
    <message numerus="yes">
        <source>%1 grams of %2</source>
        <comment>after a number</comment>
        <extracomment>An amount: the number (%1), the unit in the plural form of the number, the formula (%2): &quot;1 gram of Na&quot;, &quot;10.0 grams of Na&quot;. At the end of a question (&quot;... react with 10.0 grams of Na ?&quot;) and in the record of work.</extracomment>
        <translation>
            <numerusform>%1 грамм %2</numerusform>
            <numerusform>%1 грамма %2</numerusform>
            <numerusform>%1 граммов %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 moles of %2</source>
        <comment>after a number</comment>
        <extracomment>An amount: the number (%1), the unit in the plural form of the number, the formula (%2): &quot;1 mole of H2&quot;, &quot;2.50 moles of H2&quot;. At the end of a question and in the record of work.</extracomment>
        <translation>
            <numerusform>%1 моль %2</numerusform>
            <numerusform>%1 моль %2</numerusform>
            <numerusform>%1 моль %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 liters of %2</source>
        <comment>after a number</comment>
        <extracomment>An amount: the number (%1), the unit in the plural form of the number, the formula (%2): &quot;1 liter of NH3(g)&quot;, &quot;22.4 liters of NH3(g)&quot;. At the end of a question and in the record of work.</extracomment>
        <translation>
            <numerusform>%1 литр %2</numerusform>
            <numerusform>%1 литра %2</numerusform>
            <numerusform>%1 литров %2</numerusform>
        </translation>
    </message>
    <message>
        <source>grams of %1</source>
        <comment>label</comment>
        <extracomment>A quantity on its own, as a button names it: &quot;grams of NaOH(aq)&quot;. %1 is the formula.</extracomment>
        <translation>граммы %1</translation>
    </message>
    <message>
        <source>moles of %1</source>
        <comment>label</comment>
        <extracomment>A quantity on its own, as a button names it: &quot;moles of NaOH(aq)&quot;. %1 is the formula.</extracomment>
        <translation>моли %1</translation>
    </message>
    <message>
        <source>liters of %1</source>
        <comment>label</comment>
        <extracomment>A quantity on its own, as a button names it: &quot;liters of H2(g)&quot;. %1 is the formula.</extracomment>
        <translation>литры %1</translation>
    </message>
</context>
<context>
    <name>Questions</name>
    <message>
        <source>How many %1 react with %2 ?</source>
        <extracomment>The goal and the start are both reactants. %1: &quot;grams of N2(g)&quot;; %2: &quot;10.0 grams of H2&quot;.</extracomment>
        <translation>Сколько %1 вступит в реакцию, если взять %2?</translation>
    </message>
    <message>
        <source>How many %1 are needed to produce %2 ?</source>
        <extracomment>The goal is a reactant, the start a product. %1: &quot;grams of N2(g)&quot;; %2: &quot;10.0 grams of NH3&quot;.</extracomment>
        <translation>Сколько %1 нужно, чтобы получить %2?</translation>
    </message>
    <message>
        <source>How many %1 can be made from %2 ?</source>
        <extracomment>The goal is a product, the start a reactant. %1: &quot;liters of NH3(g)&quot;; %2: &quot;1 gram of N2&quot;.</extracomment>
        <translation>Сколько %1 можно получить, если взять %2?</translation>
    </message>
    <message>
        <source>How many %1 are produced along with %2 ?</source>
        <extracomment>The goal and the start are both products. %1: &quot;moles of NaOH(aq)&quot;; %2: &quot;2.50 moles of H2&quot;.</extracomment>
        <translation>Сколько %1 образуется, если одновременно получается %2?</translation>
    </message>
</context>
<context>
    <name>ReactionFile</name>
    <message>
        <source>not UTF-8 text</source>
        <translation>не текст в кодировке UTF-8</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>это папка, а не файл</translation>
    </message>
    <message>
        <source>larger than %1 MB: no list of reactions</source>
        <translation>больше %1 МБ: это не список реакций</translation>
    </message>
    <message>
        <source>not a regular file (a named pipe, a device or a socket)</source>
        <translation>не обычный файл (именованный канал, устройство или сокет)</translation>
    </message>
    <message>
        <source>%1 boils at %2 °C, so it is no gas at 0 °C and 1 atm: it keeps its (g), but no volume of it is asked</source>
        <translation>%1 кипит при %2 °C, поэтому при 0 °C и 1 атм это не газ: пометка (g) остаётся, но его объём не спрашивается</translation>
    </message>
    <message>
        <source>not UTF-8 text, the first line that is not: save the file as UTF-8 (Unicode) text</source>
        <translation>не текст в кодировке UTF-8, первая такая строка: сохраните файл как текст UTF-8 (Юникод)</translation>
    </message>
    <message>
        <source>no substance is marked (g), so no volumes will be asked: write the states to have them, as in H2(g)</source>
        <translation>ни одно вещество не помечено (g), поэтому объёмы спрашиваться не будут: чтобы они были, укажите состояния, как в H2(g)</translation>
    </message>
</context>
<context>
    <name>ReactionLine</name>
    <message>
        <source>a substance is missing beside a + or the arrow</source>
        <translation>рядом с + или стрелкой не хватает вещества</translation>
    </message>
    <message>
        <source>a coefficient of %1: coefficients start from 1</source>
        <translation>коэффициент %1: коэффициенты начинаются с 1</translation>
    </message>
    <message>
        <source>a coefficient over %1</source>
        <translation>коэффициент больше %1</translation>
    </message>
    <message>
        <source>no arrow (%1 or %2) between the sides</source>
        <translation>нет стрелки (%1 или %2) между частями уравнения</translation>
    </message>
    <message>
        <source>more than one arrow</source>
        <translation>больше одной стрелки</translation>
    </message>
    <message>
        <source>more than %1 substances</source>
        <translation>веществ больше %1</translation>
    </message>
    <message>
        <source>%1 is on both sides of the arrow: a substance that only changes its state, or takes no part, is no reaction to balance</source>
        <translation>%1 стоит в обеих частях уравнения: вещество, которое только меняет состояние или не участвует в реакции, — это не реакция, которую нужно уравнивать</translation>
    </message>
    <message>
        <source>%1 is written twice on one side: write it once, with its coefficient</source>
        <translation>%1 встречается дважды в одной части: запишите его один раз, с коэффициентом</translation>
    </message>
    <message>
        <source>%1 is a number alone: a number is no formula</source>
        <translation>%1 — это только число, а не формула</translation>
    </message>
    <message>
        <source>%1: did you mean %2, with the letter O?</source>
        <translation>%1: может быть, имелось в виду %2, с буквой O?</translation>
    </message>
    <message>
        <source>%1 is no arrow the tutor reads: write %2 or %3 between the sides</source>
        <translation>%1 — не стрелка, которую понимает программа: поставьте %2 или %3 между частями уравнения</translation>
    </message>
    <message>
        <source>charges are not taken: write the neutral compound, as NaCl for Na+ and Cl-</source>
        <translation>заряды не принимаются: запишите нейтральное соединение, например NaCl для Na+ и Cl-</translation>
    </message>
</context>
<context>
    <name>Reactions</name>
    <message>
        <source>Reactions from a file</source>
        <translation>Реакции из файла</translation>
    </message>
    <message>
        <source>Text files (*.txt);;All files (*)</source>
        <translation>Текстовые файлы (*.txt);;Все файлы (*)</translation>
    </message>
    <message>
        <source>The reactions cannot be read from %1
The reactions stay as they were.</source>
        <translation>Не удалось прочитать реакции из %1
Реакции остались прежними.</translation>
    </message>
    <message>
        <source>%1 holds no reaction that can be used. The reactions stay as they were.</source>
        <translation>В файле %1 нет ни одной пригодной реакции. Реакции остались прежними.</translation>
    </message>
    <message>
        <source>These lines of %1 cannot be used; its other lines are posed:</source>
        <translation>Остальные строки файла %1 будут даны как задания, а эти строки использовать нельзя:</translation>
    </message>
    <message>
        <source>... and %1 more lines (all of them on standard error)</source>
        <translation>... и ещё строк: %1 (полный список — в стандартном потоке ошибок)</translation>
    </message>
    <message>
        <source>None of the chosen reactions fits this exercise, so it uses the built-in reactions.</source>
        <translation>Ни одна из выбранных реакций не подходит для этого упражнения, поэтому в нём используются встроенные реакции.</translation>
    </message>
    <message>
        <source>Left out of this exercise as too wide for it (more than %2 substances, or for balancing a coefficient over %3): %1 of the chosen reactions.</source>
        <translation>Выбранных реакций, не вошедших в это упражнение как слишком длинные для него (веществ больше %2 или, при расстановке коэффициентов, коэффициент больше %3): %1.</translation>
    </message>
    <message>
        <source>The Reactions menu is set back to Built-in: choose the file again with From file... once it can be read.</source>
        <translation>В меню «Реакции» снова выбрано «Встроенные»: выберите файл снова через «Из файла...», когда его можно будет прочитать.</translation>
    </message>
    <message>
        <source>notice</source>
        <translation>примечание</translation>
    </message>
    <message>
        <source>The reactions of %1 are posed, with these notices:</source>
        <translation>Реакции файла %1 будут даны как задания, с такими примечаниями:</translation>
    </message>
    <message>
        <source>Notices on lines that are posed:</source>
        <translation>Примечания к строкам, которые даются как задания:</translation>
    </message>
    <message>
        <source>... and %1 more notices (all of them on standard error)</source>
        <translation>... и ещё примечаний: %1 (полный список — в стандартном потоке ошибок)</translation>
    </message>
    <message>
        <source>... and %1 more reactions</source>
        <translation>... и ещё реакций: %1</translation>
    </message>
</context>
<context>
    <name>Title</name>
    <message>
        <source>Stoichiometry tutor</source>
        <translation>Учимся стехиометрии</translation>
    </message>
</context>
<context>
    <name>Welcome</name>
    <message>
        <source>Press F2 to balance chemical equations.</source>
        <translation>Нажмите F2, чтобы расставлять коэффициенты в уравнениях реакций.</translation>
    </message>
    <message>
        <source>Press F3 to do stoichiometry problems.</source>
        <translation>Нажмите F3, чтобы решать задачи по стехиометрии.</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Добро пожаловать</translation>
    </message>
    <message>
        <source>Press F5 to do limiting reactant problems.</source>
        <translation>Нажмите F5, чтобы решать задачи на лимитирующий реагент.</translation>
    </message>
</context>
<context>
    <name>Work</name>
    <message>
        <source>Work - Tavik</source>
        <translation>Работа - Tavik</translation>
    </message>
    <message>
        <source>Student&apos;s &amp;name:</source>
        <translation>&amp;Имя ученика:</translation>
    </message>
    <message>
        <source>Student&apos;s name</source>
        <translation>Имя ученика</translation>
    </message>
    <message>
        <source>The work of this session</source>
        <translation>Работа за это занятие</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Копировать</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Печать...</translation>
    </message>
    <message>
        <source>Save as P&amp;DF...</source>
        <translation>Сохранить в P&amp;DF...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Сохранить в PDF</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>Документы PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Print the work</source>
        <translation>Печать работы</translation>
    </message>
    <message>
        <source>The work could not be printed on %1.</source>
        <translation>Не удалось напечатать работу на %1.</translation>
    </message>
    <message>
        <source>Nothing is lost: the work is still here. Choose another folder or free some space, and try again.</source>
        <translation>Ничего не потеряно: работа на месте. Выберите другую папку или освободите место и попробуйте ещё раз.</translation>
    </message>
    <message>
        <source>The work could not be saved as %1: %2</source>
        <translation>Не удалось сохранить работу как %1: %2</translation>
    </message>
    <message>
        <source>Balancing</source>
        <translation>Расстановка коэффициентов</translation>
    </message>
    <message>
        <source>Molar mass</source>
        <translation>Молярная масса</translation>
    </message>
    <message>
        <source>Mole ratio</source>
        <translation>Мольное отношение</translation>
    </message>
    <message>
        <source>Molar volume</source>
        <translation>Молярный объём</translation>
    </message>
    <message>
        <source>Significant figures</source>
        <translation>Значащие цифры</translation>
    </message>
    <message>
        <source>Stoichiometry, Manual</source>
        <translation>Стехиометрия, ручной режим</translation>
    </message>
    <message>
        <source>Stoichiometry, Auto (word problem)</source>
        <translation>Стехиометрия, автоматический режим (задача)</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 с</translation>
    </message>
    <message>
        <source>%1 min %2 s</source>
        <translation>%1 мин %2 с</translation>
    </message>
    <message>
        <source>in progress</source>
        <translation>в работе</translation>
    </message>
    <message>
        <source>left unfinished</source>
        <translation>не закончено</translation>
    </message>
    <message>
        <source>right at the first try</source>
        <translation>верно с первой попытки</translation>
    </message>
    <message>
        <source>right after a correction</source>
        <translation>верно после исправления</translation>
    </message>
    <message>
        <source>right</source>
        <translation>верно</translation>
    </message>
    <message>
        <source>wrong</source>
        <translation>неверно</translation>
    </message>
    <message>
        <source>not a number</source>
        <translation>не число</translation>
    </message>
    <message>
        <source>Given:</source>
        <translation>Дано:</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Исходная величина:</translation>
    </message>
    <message>
        <source>Goal:</source>
        <translation>Найти:</translation>
    </message>
    <message>
        <source>Question:</source>
        <translation>Вопрос:</translation>
    </message>
    <message>
        <source>Card:</source>
        <translation>Карточка:</translation>
    </message>
    <message>
        <source>Answer typed:</source>
        <translation>Введённый ответ:</translation>
    </message>
    <message>
        <source>Coefficients checked:</source>
        <translation>Проверенные коэффициенты:</translation>
    </message>
    <message>
        <source>Answer cancelled</source>
        <translation>Ответ отменён</translation>
    </message>
    <message>
        <source>Hint:</source>
        <translation>Подсказка:</translation>
    </message>
    <message>
        <source>Explanation:</source>
        <translation>Объяснение:</translation>
    </message>
    <message>
        <source>The student&apos;s work with Tavik</source>
        <translation>Работа ученика с Tavik</translation>
    </message>
    <message>
        <source>Student: %1</source>
        <translation>Ученик: %1</translation>
    </message>
    <message>
        <source>(no name given)</source>
        <translation>(имя не указано)</translation>
    </message>
    <message>
        <source>Date: %1</source>
        <translation>Дата: %1</translation>
    </message>
    <message>
        <source>All exercises</source>
        <translation>Все упражнения</translation>
    </message>
    <message>
        <source>Skill</source>
        <translation>Умение</translation>
    </message>
    <message>
        <source>Exercises done</source>
        <translation>Выполнено упражнений</translation>
    </message>
    <message>
        <source>Right at the first try</source>
        <translation>Верно с первой попытки</translation>
    </message>
    <message>
        <source>Hints</source>
        <translation>Подсказки</translation>
    </message>
    <message>
        <source>%1. %2: %3</source>
        <translation>%1. %2: %3</translation>
    </message>
    <message>
        <source>Time taken: %1; %2</source>
        <translation>Затрачено времени: %1; %2</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Итоги</translation>
    </message>
    <message>
        <source>No exercise yet.</source>
        <translation>Упражнений пока нет.</translation>
    </message>
    <message>
        <source>Set-up line:</source>
        <translation>Решение:</translation>
    </message>
    <message>
        <source>Answer:</source>
        <translation>Ответ:</translation>
    </message>
    <message>
        <source>a decimal comma</source>
        <translation>десятичная запятая</translation>
    </message>
    <message>
        <source>a unit after the number</source>
        <translation>единица измерения после числа</translation>
    </message>
    <message>
        <source>Exercises left unfinished: %1</source>
        <translation>Не закончено упражнений: %1</translation>
    </message>
    <message>
        <source>Limiting reactant</source>
        <translation>Лимитирующий реагент</translation>
    </message>
    <message>
        <source>Yield</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>right, but not to three significant figures</source>
        <translation>верно, но не с тремя значащими цифрами</translation>
    </message>
</context>
</TS>
