<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="ru_RU">
<context>
    <name>AdjacencyView</name>
    <message>
        <source>Списки смежности</source>
        <translation>Adjacency lists</translation>
    </message>
    <message>
        <source>Рёбра по порядку</source>
        <translation>Edges in order</translation>
    </message>
    <message>
        <source>Раньше</source>
        <translation>Earlier</translation>
    </message>
    <message>
        <source>Позже</source>
        <translation>Later</translation>
    </message>
    <message>
        <source>Переставить ребро на место раньше: списки его концов изменятся</source>
        <translation>Move the edge one place earlier: its ends&apos; lists change</translation>
    </message>
    <message>
        <source>Переставить ребро на место позже: списки его концов изменятся</source>
        <translation>Move the edge one place later: its ends&apos; lists change</translation>
    </message>
</context>
<context>
    <name>ClassSet</name>
    <message>
        <source>лист %1</source>
        <translation>sheet %1</translation>
    </message>
    <message>
        <source>лист-%1.pdf</source>
        <translation>sheet-%1.pdf</translation>
    </message>
    <message>
        <source>ответы для учителя.pdf</source>
        <translation>answers for the teacher.pdf</translation>
    </message>
    <message>
        <source>Ответы к рабочим листам для класса</source>
        <translation>Answers to the class's worksheets</translation>
    </message>
    <message numerus="yes">
        <source>Случайные графы № %1–%2: %n вершин, плотность %3 %. Обход из вершин: %4.</source>
        <translation>
            <numerusform>Random graphs no. %1–%2: %n vertex, density %3 %. Traversals from vertices: %4.</numerusform>
            <numerusform>Random graphs no. %1–%2: %n vertices, density %3 %. Traversals from vertices: %4.</numerusform>
        </translation>
    </message>
    <message>
        <source>Графы набора задаются так: вершины, плотность, первый..последний номер (например, 10,30,1..30), а не «%1».</source>
        <translation>The set's graphs are given as vertices, density, first..last number (for example 10,30,1..30), not “%1”.</translation>
    </message>
    <message>
        <source>В наборе неверно количество вершин «%1»: нужно от %2 до %3.</source>
        <translation>Wrong vertex count “%1” for the set: it must be from %2 to %3.</translation>
    </message>
    <message>
        <source>В наборе неверна плотность «%1»: нужно от 0 до %2.</source>
        <translation>Wrong density “%1” for the set: it must be from 0 to %2.</translation>
    </message>
    <message>
        <source>В наборе неверен первый номер «%1»: нужно целое от 0 до %2.</source>
        <translation>Wrong first number “%1” for the set: it must be a whole number from 0 to %2.</translation>
    </message>
    <message>
        <source>В наборе неверен последний номер «%1»: нужно целое от %2 до %3.</source>
        <translation>Wrong last number “%1” for the set: it must be a whole number from %2 to %3.</translation>
    </message>
    <message>
        <source>В наборе не больше %1 листов, а задано %2.</source>
        <translation>A set has at most %1 sheets, and %2 were asked for.</translation>
    </message>
</context>
<context>
    <name>CommandLineWords</name>
    <message>
        <source>Обход в ширину: радиус каждой вершины и диаметр графа.</source>
        <translation>Breadth-first search: the radius of every vertex and the diameter of the graph.</translation>
    </message>
    <message>
        <source>Показать эту справку.</source>
        <translation>Show this help.</translation>
    </message>
    <message>
        <source>Показать версию.</source>
        <translation>Show the version.</translation>
    </message>
    <message>
        <source>Записать протокол всего обхода графа из файла в CSV на стандартный вывод, без окна.</source>
        <translation>Write the protocol of the whole traversal of the graph in the file as CSV to standard output, without a window.</translation>
    </message>
    <message>
        <source>файл</source>
        <translation>file</translation>
    </message>
    <message>
        <source>Язык программы: ru или en.</source>
        <translation>The program&apos;s language: ru or en.</translation>
    </message>
    <message>
        <source>язык</source>
        <translation>language</translation>
    </message>
    <message>
        <source>Файл графа, который открыть при запуске.</source>
        <translation>A graph file to open at start.</translation>
    </message>
    <message>
        <source>[файл]</source>
        <translation>[file]</translation>
    </message>
    <message>
        <source>Можно открыть только один файл графа.</source>
        <translation>Only one graph file can be opened.</translation>
    </message>
    <message>
        <source>Неизвестный язык «%1»: можно ru или en.</source>
        <translation>Unknown language &quot;%1&quot;: use ru or en.</translation>
    </message>
    <message>
        <source>Не задан файл графа для --protocol.</source>
        <translation>No graph file given for --protocol.</translation>
    </message>
    <message>
        <source>Лишний операнд «%1»: с --protocol файл графа задаётся только после --protocol.</source>
        <translation>Extra operand “%1”: with --protocol, the graph file is given only after --protocol.</translation>
    </message>
    <message>
        <source>--random ждёт три числа через запятую: вершины, плотность, номер (например, 10,30,4711), а не «%1».</source>
        <translation>--random takes three numbers separated by commas: vertices, density, number (for example 10,30,4711), not “%1”.</translation>
    </message>
    <message>
        <source>В --random неверно количество вершин «%1»: нужно от %2 до %3.</source>
        <translation>--random: invalid vertex count “%1”: it must be from %2 to %3.</translation>
    </message>
    <message>
        <source>В --random неверна плотность «%1»: нужно от 0 до %2.</source>
        <translation>--random: invalid density “%1”: it must be from 0 to %2.</translation>
    </message>
    <message>
        <source>В --random неверен номер графа «%1»: нужно целое от 0 до %2.</source>
        <translation>--random: invalid graph number “%1”: it must be a whole number from 0 to %2.</translation>
    </message>
    <message>
        <source>С --protocol вместо файла: случайный граф из n вершин с плотностью d % под этим номером (у всех один и тот же); он записывается в следующий свободный randomK.txt.</source>
        <translation>With --protocol, instead of a file: the random graph of n vertices with density d % under this number (the same for everyone); it is written to the next free randomK.txt.</translation>
    </message>
    <message>
        <source>n,d,номер</source>
        <translation>n,d,number</translation>
    </message>
    <message>
        <source>Записать рабочий лист (PDF, A4) с ключом ответов для графа из файла (или --random), без окна.</source>
        <translation>Write a worksheet (PDF, A4) with its answer key for the graph in the file (or --random), without a window.</translation>
    </message>
    <message>
        <source>лист.pdf</source>
        <translation>sheet.pdf</translation>
    </message>
    <message>
        <source>1,3</source>
        <translation>1,3</translation>
    </message>
    <message>
        <source>Лишний операнд «%1»: граф задан в --random.</source>
        <translation>Extra operand “%1”: the graph is given by --random.</translation>
    </message>
    <message>
        <source>В --sources неверна вершина «%1»: нужны разные номера от 1 до %2.</source>
        <translation>--sources: invalid vertex “%1”: distinct numbers from 1 to %2 are needed.</translation>
    </message>
    <message>
        <source>Записать обход графа из файла (или --random) слайдами: PDF, страница на шаг, без окна.</source>
        <translation>Write the traversal of the graph in the file (or --random) as slides: a PDF, a page a step, without a window.</translation>
    </message>
    <message>
        <source>слайды.pdf</source>
        <translation>slides.pdf</translation>
    </message>
    <message>
        <source>Записать обход графа из файла (или --random) анимацией GIF, кадр на шаг, без окна.</source>
        <translation>Write the traversal of the graph in the file (or --random) as a GIF animation, a frame a step, without a window.</translation>
    </message>
    <message>
        <source>обход.gif</source>
        <translation>traversal.gif</translation>
    </message>
    <message>
        <source>Для --slides и --gif: первый шаг (по умолчанию 1).</source>
        <translation>For --slides and --gif: the first step (1 by default).</translation>
    </message>
    <message>
        <source>шаг</source>
        <translation>step</translation>
    </message>
    <message>
        <source>Для --slides и --gif: последний шаг (по умолчанию последний).</source>
        <translation>For --slides and --gif: the last step (the run&apos;s last by default).</translation>
    </message>
    <message>
        <source>Для --gif: сколько миллисекунд показывать каждый шаг (по умолчанию 1000).</source>
        <translation>For --gif: how many milliseconds each step shows (1000 by default).</translation>
    </message>
    <message>
        <source>мс</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>Для --gif: масштаб в процентах, от 50 до 300 (по умолчанию 100).</source>
        <translation>For --gif: the zoom in percent, from 50 to 300 (100 by default).</translation>
    </message>
    <message>
        <source>проценты</source>
        <translation>percent</translation>
    </message>
    <message>
        <source>--random задаётся вместе с --protocol, --worksheet, --slides или --gif.</source>
        <translation>--random is given together with --protocol, --worksheet, --slides or --gif.</translation>
    </message>
    <message>
        <source>--%1 ждёт целое число из цифр, а не «%2».</source>
        <translation>--%1 takes a whole number in digits, not “%2”.</translation>
    </message>
    <message>
        <source>%1 задаются по отдельности.</source>
        <translation>%1 are given one at a time.</translation>
    </message>
    <message>
        <source>Не задан файл для %1.</source>
        <translation>No file given for %1.</translation>
    </message>
    <message>
        <source>--protocol и %1 задаются по отдельности.</source>
        <translation>--protocol and %1 are given one at a time.</translation>
    </message>
    <message>
        <source>--from и --to задаются вместе с --slides или --gif.</source>
        <translation>--from and --to are given together with --slides or --gif.</translation>
    </message>
    <message>
        <source>--delay и --zoom задаются вместе с --gif.</source>
        <translation>--delay and --zoom are given together with --gif.</translation>
    </message>
    <message>
        <source>Для %1 нужен файл графа (или --random).</source>
        <translation>%1 needs a graph file (or --random).</translation>
    </message>
    <message>
        <source>В --from неверен шаг «%1»: в обходе шаги от 1 до %2.</source>
        <translation>--from: invalid step “%1”: the run has steps 1 to %2.</translation>
    </message>
    <message>
        <source>В --to неверен шаг «%1»: нужно от %2 до %3.</source>
        <translation>--to: invalid step “%1”: it must be from %2 to %3.</translation>
    </message>
    <message>
        <source>В --delay неверно время «%1»: нужно от 20 до 10000 мс.</source>
        <translation>--delay: invalid time “%1”: it must be from 20 to 10000 ms.</translation>
    </message>
    <message>
        <source>В --zoom неверен масштаб «%1»: нужно от 50 до 300 %.</source>
        <translation>--zoom: invalid zoom “%1”: it must be from 50 to 300 %.</translation>
    </message>
    <message>
        <source>Записать в новую папку рабочие листы для класса: по листу на каждый случайный граф с номерами от первого до последнего (графы задаются после папки: n,d,первый..последний) и ключ ответов для учителя, без окна.</source>
        <translation>Write worksheets for a class into a new folder: a sheet for each random graph numbered from the first to the last (the graphs follow the folder: n,d,first..last) and the answer key for the teacher, without a window.</translation>
    </message>
    <message>
        <source>папка</source>
        <translation>folder</translation>
    </message>
    <message>
        <source>Для --worksheet и --worksheet-set: вершины, из которых делать обход, через запятую (по умолчанию 1).</source>
        <translation>For --worksheet and --worksheet-set: the vertices to traverse from, separated by commas (1 by default).</translation>
    </message>
    <message>
        <source>--worksheet-set и --random задаются по отдельности: графы набора задаются после папки (например, 10,30,1..30).</source>
        <translation>--worksheet-set and --random are given separately: the set's graphs follow the folder (for example 10,30,1..30).</translation>
    </message>
    <message>
        <source>--sources задаётся вместе с --worksheet или --worksheet-set.</source>
        <translation>--sources goes with --worksheet or --worksheet-set.</translation>
    </message>
    <message>
        <source>Для --worksheet-set после папки нужны графы: вершины, плотность, первый..последний номер (например, 10,30,1..30).</source>
        <translation>--worksheet-set needs the graphs after the folder: vertices, density, first..last number (for example 10,30,1..30).</translation>
    </message>
    <message>
        <source>Лишний операнд «%1»: после папки задаются только графы набора.</source>
        <translation>Extra operand “%1”: only the set's graphs follow the folder.</translation>
    </message>
</context>
<context>
    <name>EditWording</name>
    <message>
        <source>Щёлкните вершину, затем другую: ребро между ними появится или исчезнет. Esc — отмена.</source>
        <translation>Click a vertex, then another: the edge between them appears or disappears. Esc cancels.</translation>
    </message>
    <message>
        <source>Добавлена вершина %1.</source>
        <translation>Vertex %1 added.</translation>
    </message>
    <message>
        <source>Удалена вершина %1 с её рёбрами.</source>
        <translation>Vertex %1 removed with its edges.</translation>
    </message>
    <message>
        <source>Добавлено ребро %1–%2.</source>
        <translation>Edge %1–%2 added.</translation>
    </message>
    <message>
        <source>Удалено ребро %1–%2.</source>
        <translation>Edge %1–%2 removed.</translation>
    </message>
    <message>
        <source>Ребро %1–%2 не добавлено: в графе не больше %3 рёбер и у вершины не больше %4 соседей.</source>
        <translation>Edge %1–%2 not added: a graph has at most %3 edges and a vertex at most %4 neighbours.</translation>
    </message>
    <message>
        <source>Больше %1 вершин быть не может.</source>
        <translation>A graph cannot have more than %1 vertices.</translation>
    </message>
    <message>
        <source>В графе должна остаться хотя бы одна вершина.</source>
        <translation>A graph must keep at least one vertex.</translation>
    </message>
    <message>
        <source>Ребро %1–%2 теперь %3-е в списке рёбер: списки смежности его концов изменились, обход начат заново.</source>
        <translation>Edge %1–%2 is now number %3 in the edge list: its ends&apos; adjacency lists changed, and the traversal starts over.</translation>
    </message>
</context>
<context>
    <name>ErrorWording</name>
    <message>
        <source>Ошибка ввода-вывода %1: %2</source>
        <translation>I/O error %1: %2</translation>
    </message>
</context>
<context>
    <name>ExplanationPanel</name>
    <message>
        <source>Пояснения</source>
        <translation>Explanations</translation>
    </message>
    <message>
        <source>Что произошло</source>
        <translation>What happened</translation>
    </message>
    <message>
        <source>Журнал шагов</source>
        <translation>Step log</translation>
    </message>
    <message>
        <source>Алгоритм</source>
        <translation>Algorithm</translation>
    </message>
    <message>
        <source>Легенда</source>
        <translation>Legend</translation>
    </message>
    <message>
        <source>Загрузите граф из файла или создайте случайный, затем делайте шаги.</source>
        <translation>Load a graph from a file or make a random one, then take steps.</translation>
    </message>
    <message>
        <source>Граф загружен. Первый шаг начнёт обход из вершины 1.</source>
        <translation>The graph is loaded. The first step starts the traversal from vertex 1.</translation>
    </message>
    <message>
        <source>Итоги обхода из вершины %1</source>
        <translation>What the traversal from vertex %1 found</translation>
    </message>
    <message>
        <source>Дерево</source>
        <translation>Tree</translation>
    </message>
    <message>
        <source>Дерево обхода по уровням, списки смежности и порядок рёбер</source>
        <translation>The traversal&apos;s tree by levels, the adjacency lists and the order of the edges</translation>
    </message>
</context>
<context>
    <name>FormView</name>
    <message>
        <source>№ вершины</source>
        <translation>Vertex #</translation>
    </message>
    <message>
        <source>Радиус</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>Панель управления</source>
        <translation>Control panel</translation>
    </message>
    <message>
        <source>Загрузить граф из файла</source>
        <translation>Load graph from file</translation>
    </message>
    <message>
        <source>Случайно</source>
        <translation>Random</translation>
    </message>
    <message>
        <source>вершин</source>
        <translation>vertices</translation>
    </message>
    <message>
        <source>% (плотность)</source>
        <translation>% (density)</translation>
    </message>
    <message>
        <source>Шаг &gt;&gt;</source>
        <translation>Step &gt;&gt;</translation>
    </message>
    <message>
        <source>О программе</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Выход</source>
        <translation>Exit</translation>
    </message>
</context>
<context>
    <name>FormWording</name>
    <message>
        <source>Обход в ширину, диаметр графа, радиус каждой вершины</source>
        <translation>Breadth-first search, graph diameter, radius of each vertex</translation>
    </message>
    <message>
        <source>Обход из вершины №%1</source>
        <translation>Traversal from vertex #%1</translation>
    </message>
    <message>
        <source>Обход завершён!
Диаметр графа: %1</source>
        <translation>Traversal finished!
Graph diameter: %1</translation>
    </message>
    <message>
        <source>Стоп</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Авто</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>голова</source>
        <translation>head</translation>
    </message>
    <message>
        <source>хвост</source>
        <translation>tail</translation>
    </message>
    <message>
        <source>Новый граф</source>
        <translation>New graph</translation>
    </message>
    <message>
        <source>Верно %1 из %2</source>
        <translation>Right %1 of %2</translation>
    </message>
    <message>
        <source> — Проверь себя: %1</source>
        <translation> — Test yourself: %1</translation>
    </message>
    <message>
        <source>Граф не загружен</source>
        <translation>No graph loaded</translation>
    </message>
    <message>
        <source>%1 — вершин: %2, рёбер: %3 — Шаг %4 из %5</source>
        <translation>%1 — vertices: %2, edges: %3 — Step %4 of %5</translation>
    </message>
    <message>
        <source>Путь из 6 вершин</source>
        <translation>Path of 6 vertices</translation>
    </message>
    <message>
        <source>Цикл из 7 вершин</source>
        <translation>Cycle of 7 vertices</translation>
    </message>
    <message>
        <source>Звезда</source>
        <translation>Star</translation>
    </message>
    <message>
        <source>Двоичное дерево</source>
        <translation>Binary tree</translation>
    </message>
    <message>
        <source>Решётка 4×4</source>
        <translation>4×4 grid</translation>
    </message>
    <message>
        <source>Граф Петерсена</source>
        <translation>Petersen graph</translation>
    </message>
    <message>
        <source>Две компоненты и изолированная вершина</source>
        <translation>Two components and an isolated vertex</translation>
    </message>
    <message>
        <source>Полный граф K20</source>
        <translation>Complete graph K20</translation>
    </message>
    <message>
        <source>Порядок соседей решает, какое дерево строится</source>
        <translation>Neighbour order decides which tree is built</translation>
    </message>
    <message>
        <source>Файл настроек повреждён: взяты настройки по умолчанию, а его копия останется в %1</source>
        <translation>The settings file is damaged: the defaults are used, and a copy of it will be kept in %1</translation>
    </message>
    <message>
        <source>%1 (случайный граф № %2, плотность %3 %)</source>
        <translation>%1 (random graph No. %2, density %3 %)</translation>
    </message>
    <message>
        <source>Граф из ссылки</source>
        <translation>Graph from a link</translation>
    </message>
    <message>
        <source>В браузере программу закрывают вместе с вкладкой.</source>
        <translation>In a browser the program is closed with its tab.</translation>
    </message>
    <message>
        <source>В браузере файл не перетаскивают, а открывают: Файл → Открыть граф (Ctrl+O).</source>
        <translation>In a browser a file is not dropped but opened: File → Open graph (Ctrl+O).</translation>
    </message>
    <message>
        <source>Крупнее не помещается на экран: показано %1 %.</source>
        <translation>Larger does not fit on the screen: %1 % is shown.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Как пользоваться</source>
        <translation>How to use</translation>
    </message>
    <message>
        <source>qrc:/help/help.ru.html</source>
        <extracomment>The help page in this language.</extracomment>
        <translation>qrc:/help/help.en.html</translation>
    </message>
</context>
<context>
    <name>IoError</name>
    <message>
        <source>не удалось прочитать файл &quot;%1&quot; до конца</source>
        <translation>could not read the file &quot;%1&quot; to its end</translation>
    </message>
    <message>
        <source>файл больше любого файла графа: в нём больше %1 МиБ текста до конца графа</source>
        <translation>the file is larger than any graph file: more than %1 MiB of text before the graph ends</translation>
    </message>
    <message>
        <source>%1 — слишком большое число: целое не больше 2147483647 (строка %2, позиция %3)</source>
        <translation>%1 is too large: an integer is at most 2147483647 (line %2, column %3)</translation>
    </message>
    <message>
        <source>%1 — слишком малое число: целое не меньше -2147483648 (строка %2, позиция %3)</source>
        <translation>%1 is too small: an integer is at least -2147483648 (line %2, column %3)</translation>
    </message>
    <message>
        <source>%1 — не целое число (строка %2, позиция %3)</source>
        <translation>%1 is not an integer (line %2, column %3)</translation>
    </message>
    <message>
        <source>файл пуст: в нём нет количества вершин</source>
        <translation>the file is empty: it has no vertex count</translation>
    </message>
    <message>
        <source>количество вершин %1 не от 1 до %2 (строка %3, позиция %4)</source>
        <translation>the vertex count %1 is not from 1 to %2 (line %3, column %4)</translation>
    </message>
    <message>
        <source>номер вершины %1 не от 1 до %2 (строка %3, позиция %4)</source>
        <translation>the vertex number %1 is not from 1 to %2 (line %3, column %4)</translation>
    </message>
    <message>
        <source>в файле больше %1 рёбер: лишнее начинается (строка %2, позиция %3)</source>
        <translation>the file has more than %1 edges: the extra ones begin at (line %2, column %3)</translation>
    </message>
    <message>
        <source>у ребра из вершины %1 нет второго конца (строка %2, позиция %3)</source>
        <translation>the edge from vertex %1 has no second end (line %2, column %3)</translation>
    </message>
    <message>
        <source>у вершины %1 больше %2 соседей (строка %3, позиция %4)</source>
        <translation>vertex %1 has more than %2 neighbours (line %3, column %4)</translation>
    </message>
    <message>
        <source>файл &quot;%1&quot; не найден</source>
        <translation>the file &quot;%1&quot; was not found</translation>
    </message>
    <message>
        <source>путь к файлу &quot;%1&quot; не найден</source>
        <translation>the path to the file &quot;%1&quot; was not found</translation>
    </message>
    <message>
        <source>&quot;%1&quot; — это папка, а не файл</source>
        <translation>&quot;%1&quot; is a folder, not a file</translation>
    </message>
    <message>
        <source>нет доступа к файлу &quot;%1&quot;</source>
        <translation>no access to the file &quot;%1&quot;</translation>
    </message>
    <message>
        <source>не удалось прочитать файл &quot;%1&quot;</source>
        <translation>could not read the file &quot;%1&quot;</translation>
    </message>
    <message>
        <source>папка для файла &quot;%1&quot; не найдена</source>
        <translation>the folder for the file &quot;%1&quot; was not found</translation>
    </message>
    <message>
        <source>нет права создать файл &quot;%1&quot; в этой папке</source>
        <translation>no permission to create the file &quot;%1&quot; in this folder</translation>
    </message>
    <message>
        <source>не удалось создать файл &quot;%1&quot;</source>
        <translation>could not create the file &quot;%1&quot;</translation>
    </message>
    <message>
        <source>не удалось записать файл &quot;%1&quot;: на диске нет места</source>
        <translation>could not write the file &quot;%1&quot;: the disk is full</translation>
    </message>
    <message>
        <source>не удалось записать файл &quot;%1&quot;</source>
        <translation>could not write the file &quot;%1&quot;</translation>
    </message>
    <message>
        <source>&quot;%1&quot; — не обычный файл (канал, устройство или сокет): граф читается только из обычного файла</source>
        <translation>&quot;%1&quot; is not an ordinary file (a pipe, a device or a socket): a graph is read only from an ordinary file</translation>
    </message>
    <message>
        <source>не удалось записать протокол</source>
        <translation>could not write the protocol</translation>
    </message>
    <message>
        <source>не удалось записать на стандартный вывод</source>
        <translation>could not write to standard output</translation>
    </message>
    <message>
        <source>диск, на котором должен быть файл &quot;%1&quot;, только для чтения</source>
        <translation>the disk that should hold the file &quot;%1&quot; is read-only</translation>
    </message>
    <message>
        <source>файл &quot;%1&quot; только для чтения</source>
        <translation>the file &quot;%1&quot; is read-only</translation>
    </message>
    <message>
        <source>&quot;%1&quot; — не обычный файл (канал, устройство или сокет): программа записывает только в обычные файлы, а его оставляет как есть</source>
        <translation>&quot;%1&quot; is not an ordinary file (a pipe, a device or a socket): the program writes only to ordinary files and leaves this one as it is</translation>
    </message>
    <message>
        <source>имя файла &quot;%1&quot; слишком длинное для этой файловой системы</source>
        <translation>the file name &quot;%1&quot; is too long for this file system</translation>
    </message>
    <message>
        <source>не удалось записать анимацию</source>
        <translation>could not write the animation</translation>
    </message>
    <message>
        <source>эта сборка программы не записывает анимации</source>
        <translation>this build of the program does not write animations</translation>
    </message>
    <message>
        <source>&quot;%1&quot; уже есть, и это не папка</source>
        <translation>&quot;%1&quot; already exists and is not a folder</translation>
    </message>
    <message>
        <source>папка &quot;%1&quot; не пуста: набор записывается в новую или пустую папку, чтобы не смешаться с другими файлами</source>
        <translation>the folder &quot;%1&quot; is not empty: a set is written into a new or empty folder, so that it does not mix with other files</translation>
    </message>
</context>
<context>
    <name>LegendView</name>
    <message>
        <source>Уровень — расстояние от источника:</source>
        <translation>Level: the distance from the source:</translation>
    </message>
    <message>
        <source>источник обхода</source>
        <translation>source of the traversal</translation>
    </message>
    <message>
        <source>текущая вершина (найдена последней)</source>
        <translation>current vertex (found last)</translation>
    </message>
    <message>
        <source>ребро дерева обхода</source>
        <translation>edge of the traversal tree</translation>
    </message>
    <message>
        <source>другое ребро</source>
        <translation>other edge</translation>
    </message>
    <message>
        <source>голова очереди</source>
        <translation>head of the queue</translation>
    </message>
    <message>
        <source>Полоса под рисунком — очередь: голова слева, хвост справа. Число у вершины — её расстояние от источника; выделенное ребро — ребро последнего шага; полые вершины ещё не найдены.</source>
        <translation>The strip under the picture is the queue: head on the left, tail on the right. The number by a vertex is its distance from the source; the highlighted edge is the last step&apos;s edge; hollow vertices are not found yet.</translation>
    </message>
    <message>
        <source>Полоса под рисунком — очередь: голова слева, хвост справа.</source>
        <translation>The strip under the picture is the queue: head on the left, tail on the right.</translation>
    </message>
    <message>
        <source>ещё не пройдена</source>
        <translation>not reached yet</translation>
    </message>
    <message>
        <source>ещё не пройдена: цвет как у уровня 0</source>
        <translation>not reached yet: coloured like level 0</translation>
    </message>
    <message>
        <source>Полоса под рисунком — очередь: голова слева, хвост справа. Число у вершины — её расстояние от источника; выделенное ребро — ребро последнего шага. При проверке себя ненайденные вершины не выделены.</source>
        <translation>The strip under the picture is the queue: head on the left, tail on the right. The number by a vertex is its distance from the source; the highlighted edge is the last step&apos;s edge. While testing yourself, vertices not found yet are not marked.</translation>
    </message>
    <message>
        <source>другое ребро на дереве обхода</source>
        <translation>another edge, on the traversal tree</translation>
    </message>
</context>
<context>
    <name>LinkWording</name>
    <message>
        <source>Ссылка на урок слишком длинная: она не прочитана.</source>
        <translation>The lesson link is too long: it was not read.</translation>
    </message>
    <message>
        <source>Граф в ссылке не прочитан: нужно graph=N:U-V,U-V,… (числа без пробелов).</source>
        <translation>The graph in the link was not read: it must be graph=N:U-V,U-V,… (numbers without blanks).</translation>
    </message>
    <message>
        <source>В ссылке нет графа (graph=…): шаг из неё не применён.</source>
        <translation>The link names no graph (graph=…): its step was not applied.</translation>
    </message>
    <message>
        <source>Шаг «%1» из ссылки не прочитан: нужен номер от 0 до %2. Показан шаг 0.</source>
        <translation>Step “%1” in the link was not read: it must be a number from 0 to %2. Step 0 is shown.</translation>
    </message>
    <message>
        <source>В ссылке шаг %1, а шагов всего %2: показан последний.</source>
        <translation>The link asks for step %1, but there are only %2 steps: the last one is shown.</translation>
    </message>
    <message>
        <source>Вершина «%1» из ссылки не прочитана: нужен номер от 1 до %2.</source>
        <translation>Vertex “%1” in the link was not read: it must be a number from 1 to %2.</translation>
    </message>
    <message>
        <source>В ссылке и шаг, и вершина: показан шаг.</source>
        <translation>The link names both a step and a vertex: the step is shown.</translation>
    </message>
    <message>
        <source>Язык «%1» из ссылки не прочитан: можно ru или en.</source>
        <translation>Language “%1” in the link was not read: it may be ru or en.</translation>
    </message>
    <message>
        <source>Ссылка на урок скопирована: %1</source>
        <translation>Lesson link copied: %1</translation>
    </message>
</context>
<context>
    <name>MainActions</name>
    <message>
        <source>&amp;Файл</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Открыть граф…</source>
        <translation>&amp;Open graph…</translation>
    </message>
    <message>
        <source>&amp;Примеры</source>
        <translation>&amp;Examples</translation>
    </message>
    <message>
        <source>&amp;Случайный граф</source>
        <translation>&amp;Random graph</translation>
    </message>
    <message>
        <source>Сохранить &amp;граф как…</source>
        <translation>Save &amp;graph as…</translation>
    </message>
    <message>
        <source>Сохранить &amp;рисунок…</source>
        <translation>Save &amp;picture…</translation>
    </message>
    <message>
        <source>Сохранить рисунок с &amp;очередью…</source>
        <translation>Save picture with &amp;queue…</translation>
    </message>
    <message>
        <source>Сохранить п&amp;ротокол…</source>
        <translation>Save pro&amp;tocol…</translation>
    </message>
    <message>
        <source>В&amp;ыход</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>&amp;Правка</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>&amp;Новый граф…</source>
        <translation>&amp;New graph…</translation>
    </message>
    <message>
        <source>&amp;Рёбра</source>
        <translation>E&amp;dges</translation>
    </message>
    <message>
        <source>&amp;Добавить вершину</source>
        <translation>&amp;Add vertex</translation>
    </message>
    <message>
        <source>&amp;Удалить последнюю вершину</source>
        <translation>Re&amp;move last vertex</translation>
    </message>
    <message>
        <source>&amp;Обход</source>
        <translation>&amp;Traversal</translation>
    </message>
    <message>
        <source>&amp;Шаг</source>
        <translation>&amp;Step</translation>
    </message>
    <message>
        <source>Шаг &amp;назад</source>
        <translation>Step &amp;back</translation>
    </message>
    <message>
        <source>&amp;Стоп</source>
        <translation>St&amp;op</translation>
    </message>
    <message>
        <source>&amp;Авто</source>
        <translation>&amp;Auto</translation>
    </message>
    <message>
        <source>До конца этого &amp;обхода</source>
        <translation>To the end of this &amp;traversal</translation>
    </message>
    <message>
        <source>До &amp;конца</source>
        <translation>To the &amp;finish</translation>
    </message>
    <message>
        <source>&amp;Перейти к обходу из вершины…</source>
        <translation>&amp;Go to the traversal from vertex…</translation>
    </message>
    <message>
        <source>&amp;Заново</source>
        <translation>&amp;Restart</translation>
    </message>
    <message>
        <source>Проверь &amp;себя</source>
        <translation>&amp;Test yourself</translation>
    </message>
    <message>
        <source>Голова &amp;уходит из очереди</source>
        <translation>The &amp;head leaves the queue</translation>
    </message>
    <message>
        <source>&amp;Вид</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>&amp;Пояснения</source>
        <translation>&amp;Explanations</translation>
    </message>
    <message>
        <source>Подсказки на &amp;рисунке</source>
        <translation>&amp;Marks on the picture</translation>
    </message>
    <message>
        <source>&amp;Справка</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Как пользоваться</source>
        <translation>&amp;How to use</translation>
    </message>
    <message>
        <source>&amp;О программе</source>
        <translation>&amp;About</translation>
    </message>
    <message>
        <source>&amp;Цвета</source>
        <translation>&amp;Colours</translation>
    </message>
    <message>
        <source>как в &amp;оригинале</source>
        <translation>as in the &amp;original</translation>
    </message>
    <message>
        <source>&amp;различимые</source>
        <translation>&amp;distinct for everyone</translation>
    </message>
    <message>
        <source>&amp;Крупнее</source>
        <translation>Zoom &amp;in</translation>
    </message>
    <message>
        <source>&amp;Мельче</source>
        <translation>Zoom &amp;out</translation>
    </message>
    <message>
        <source>&amp;Обычный размер</source>
        <translation>&amp;Actual size</translation>
    </message>
    <message>
        <source>По&amp;каз</source>
        <translation>&amp;Presentation</translation>
    </message>
    <message>
        <source>&amp;Копировать</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>Копировать &amp;рисунок</source>
        <translation>Copy &amp;picture</translation>
    </message>
    <message>
        <source>Случайный граф по &amp;номеру…</source>
        <translation>Random graph by &amp;number…</translation>
    </message>
    <message>
        <source>Рабочий &amp;лист (PDF)…</source>
        <translation>&amp;Worksheet (PDF)…</translation>
    </message>
    <message>
        <source>Ссылка на &amp;урок</source>
        <translation>Lesson &amp;link</translation>
    </message>
    <message>
        <source>Сла&amp;йды (PDF)…</source>
        <translation>Sli&amp;des (PDF)…</translation>
    </message>
    <message>
        <source>&amp;Анимация (GIF)…</source>
        <translation>&amp;Animation (GIF)…</translation>
    </message>
    <message>
        <source>Рабочие листы для &amp;класса…</source>
        <translation>Worksheets for a &amp;class…</translation>
    </message>
</context>
<context>
    <name>PromptWording</name>
    <message>
        <source>Ошибка</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Неверно задано количество вершин! Максимум: %1 (от %2 до %1)</source>
        <translation>Invalid number of vertices! Maximum: %1 (from %2 to %1)</translation>
    </message>
    <message>
        <source>Неверно задана плотность графа! (от 0 до %1)</source>
        <translation>Invalid graph density! (from 0 to %1)</translation>
    </message>
    <message>
        <source>ОК</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Файл &quot;%1&quot; успешно сгенерирован и загружен!</source>
        <translation>The file &quot;%1&quot; was generated and loaded!</translation>
    </message>
    <message>
        <source>О программе</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Перетащите в окно один файл графа: %1 — не один файл.</source>
        <translation>Drop one graph file on the window: %1 is not one file.</translation>
    </message>
    <message>
        <source>Перейти к обходу</source>
        <translation>Go to a traversal</translation>
    </message>
    <message>
        <source>Обход из вершины (от 1 до %1):</source>
        <translation>Traversal from vertex (1 to %1):</translation>
    </message>
    <message>
        <source>Новый граф</source>
        <translation>New graph</translation>
    </message>
    <message>
        <source>Количество вершин (от 1 до %1):</source>
        <translation>Number of vertices (1 to %1):</translation>
    </message>
    <message>
        <source>Текстовые файлы (*.txt)</source>
        <translation>Text files (*.txt)</translation>
    </message>
    <message>
        <source>Рисунки PNG (*.png)</source>
        <translation>PNG pictures (*.png)</translation>
    </message>
    <message>
        <source>Таблицы CSV (*.csv)</source>
        <translation>CSV tables (*.csv)</translation>
    </message>
    <message>
        <source>граф.txt</source>
        <translation>graph.txt</translation>
    </message>
    <message>
        <source>рисунок.png</source>
        <translation>picture.png</translation>
    </message>
    <message>
        <source>протокол.csv</source>
        <translation>protocol.csv</translation>
    </message>
    <message>
        <source>Обход в ширину: радиус каждой вершины и диаметр графа.
Учебная программа, версия %1, написана в 2026 году.</source>
        <translation>Breadth-first search: the radius of every vertex and the diameter of the graph.
A teaching program, version %1, written in 2026.</translation>
    </message>
    <message>
        <source>Можно перетащить только файл графа.</source>
        <translation>Only a graph file can be dropped here.</translation>
    </message>
    <message>
        <source>Файл %1 не на этом компьютере: можно открыть только файл с этого компьютера.</source>
        <translation>The file %1 is not on this computer: only a file on this computer can be opened.</translation>
    </message>
    <message>
        <source>Таблицы CSV для русского Excel, через «;» (*.csv)</source>
        <translation>CSV tables for spreadsheets set to Russian, with “;” (*.csv)</translation>
    </message>
    <message>
        <source>Неверно задан номер графа! (целое от 0 до %1)</source>
        <translation>Invalid graph number! (a whole number from 0 to %1)</translation>
    </message>
    <message>
        <source>Случайный граф по номеру</source>
        <translation>Random graph by number</translation>
    </message>
    <message>
        <source>Вершин (от %1 до %2):</source>
        <translation>Vertices (%1 to %2):</translation>
    </message>
    <message>
        <source>Плотность, % (от 0 до %1):</source>
        <translation>Density, % (0 to %1):</translation>
    </message>
    <message>
        <source>Номер графа (у всех, кто введёт его, граф тот же):</source>
        <translation>Graph number (everyone who enters it gets the same graph):</translation>
    </message>
    <message>
        <source>Рабочий лист</source>
        <translation>Worksheet</translation>
    </message>
    <message>
        <source>Из какой вершины обход на листе?</source>
        <translation>Traverse from which vertex on the worksheet?</translation>
    </message>
    <message>
        <source>Документы PDF (*.pdf)</source>
        <translation>PDF documents (*.pdf)</translation>
    </message>
    <message>
        <source>рабочий лист.pdf</source>
        <translation>worksheet.pdf</translation>
    </message>
    <message>
        <source>Скачать файл</source>
        <translation>Download a file</translation>
    </message>
    <message>
        <source>Имя файла:</source>
        <translation>File name:</translation>
    </message>
    <message>
        <source>Вид:</source>
        <translation>Form:</translation>
    </message>
    <message>
        <source>Имя слишком длинное (не больше %1 байт):</source>
        <translation>The name is too long (%1 bytes at most):</translation>
    </message>
    <message>
        <source>Рабочий лист пишется…</source>
        <translation>Writing the worksheet…</translation>
    </message>
    <message>
        <source>слайды.pdf</source>
        <translation>slides.pdf</translation>
    </message>
    <message>
        <source>Слайды пишутся…</source>
        <translation>Writing the slides…</translation>
    </message>
    <message>
        <source>обход.gif</source>
        <translation>traversal.gif</translation>
    </message>
    <message>
        <source>Анимация GIF (*.gif)</source>
        <translation>GIF animations (*.gif)</translation>
    </message>
    <message>
        <source>Анимация пишется…</source>
        <translation>Writing the animation…</translation>
    </message>
    <message>
        <source>Рабочие листы для класса</source>
        <translation>Worksheets for a class</translation>
    </message>
    <message>
        <source>По листу на каждый случайный граф с номерами от первого до последнего, у каждого ученика свой граф. Ответы ко всем листам — в отдельном файле для учителя. Всё пишется в новую папку.</source>
        <translation>A sheet for each random graph numbered from the first to the last, so that every student has a graph of their own. The answers to all sheets are in a separate file for the teacher. Everything is written into a new folder.</translation>
    </message>
    <message>
        <source>Первый номер графа:</source>
        <translation>First graph number:</translation>
    </message>
    <message>
        <source>Последний номер (не больше %1 листов):</source>
        <translation>Last number (at most %1 sheets):</translation>
    </message>
    <message>
        <source>Обход из вершин (через запятую):</source>
        <translation>Traverse from vertices (separated by commas):</translation>
    </message>
    <message>
        <source>Неверно заданы вершины обхода! (разные номера от 1 до %1 через запятую)</source>
        <translation>Wrong vertices to traverse from! (different numbers from 1 to %1, separated by commas)</translation>
    </message>
    <message>
        <source>Папки и файлы (*)</source>
        <translation>Folders and files (*)</translation>
    </message>
    <message>
        <source>Новая папка:</source>
        <translation>New folder:</translation>
    </message>
    <message>
        <source>Показаны:</source>
        <translation>Showing:</translation>
    </message>
    <message>
        <source>Создать</source>
        <translation>Create</translation>
    </message>
    <message>
        <source>листы %1-%2 №%3-%4</source>
        <translation>sheets %1-%2 no. %3-%4</translation>
    </message>
    <message>
        <source>Рабочие листы для класса пишутся…</source>
        <translation>Writing the worksheets for the class…</translation>
    </message>
</context>
<context>
    <name>Pseudocode</name>
    <message>
        <source>для каждой s от 1 до n:</source>
        <translation>for each s from 1 to n:</translation>
    </message>
    <message>
        <source>  снять отметки; очистить очередь</source>
        <translation>  clear the marks; empty the queue</translation>
    </message>
    <message>
        <source>  отметить s; ур[s] := 0; s в очередь</source>
        <translation>  mark s; lev[s] := 0; s into the queue</translation>
    </message>
    <message>
        <source>  пока очередь не пуста:</source>
        <translation>  while the queue is not empty:</translation>
    </message>
    <message>
        <source>    u := голова очереди</source>
        <translation>    u := head of the queue</translation>
    </message>
    <message>
        <source>    для каждого v из списка u:</source>
        <translation>    for each v in the list of u:</translation>
    </message>
    <message>
        <source>      если v не отмечена:</source>
        <translation>      if v is not marked:</translation>
    </message>
    <message>
        <source>        отметить v; ур[v] := ур[u]+1</source>
        <translation>        mark v; lev[v] := lev[u]+1</translation>
    </message>
    <message>
        <source>        (u, v) — ребро дерева</source>
        <translation>        (u, v) is a tree edge</translation>
    </message>
    <message>
        <source>        v в конец очереди</source>
        <translation>        v to the end of the queue</translation>
    </message>
    <message>
        <source>    убрать u из очереди</source>
        <translation>    remove u from the queue</translation>
    </message>
    <message>
        <source>  радиус[s] := ур[последней найденной]</source>
        <translation>  radius[s] := lev[last one found]</translation>
    </message>
    <message>
        <source>диаметр := наибольший радиус[s]</source>
        <translation>diameter := largest radius[s]</translation>
    </message>
    <message>
        <source>все вершины пройдены</source>
        <translation>all vertices done</translation>
    </message>
    <message>
        <source>очередь пуста</source>
        <translation>the queue is empty</translation>
    </message>
    <message>
        <source>ложно для %1</source>
        <translation>false for %1</translation>
    </message>
    <message>
        <source>%1 из %2</source>
        <translation>%1 of %2</translation>
    </message>
    <message>
        <source>конец списка (%1 из %1)</source>
        <translation>end of the list (%1 of %1)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>s = %1</source>
        <translation>s = %1</translation>
    </message>
    <message>
        <source>u = %1</source>
        <translation>u = %1</translation>
    </message>
    <message>
        <source>v = %1</source>
        <translation>v = %1</translation>
    </message>
    <message>
        <source>позиция v в списке u: %1</source>
        <translation>position of v in the list of u: %1</translation>
    </message>
    <message>
        <source>очередь: %1</source>
        <translation>queue: %1</translation>
    </message>
    <message>
        <source>уровни: %1</source>
        <translation>levels: %1</translation>
    </message>
</context>
<context>
    <name>PseudocodeView</name>
    <message>
        <source>Переменные</source>
        <translation>Variables</translation>
    </message>
</context>
<context>
    <name>QMessageBox</name>
    <message>
        <source>Граф изменён</source>
        <translation>Graph changed</translation>
    </message>
    <message>
        <source>Сохранить изменения графа?</source>
        <translation>Save the changes to the graph?</translation>
    </message>
</context>
<context>
    <name>QProgressDialog</name>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>QuestionWording</name>
    <message>
        <source>Верно!</source>
        <translation>Right!</translation>
    </message>
    <message>
        <source>Неверно.</source>
        <translation>Wrong.</translation>
    </message>
    <message>
        <source>Нажмите «Шаг», чтобы получить вопрос.</source>
        <translation>Press &quot;Step&quot; to get a question.</translation>
    </message>
    <message>
        <source>Каков радиус вершины %1?</source>
        <translation>What is the radius of vertex %1?</translation>
    </message>
    <message>
        <source>Каков диаметр графа?</source>
        <translation>What is the diameter of the graph?</translation>
    </message>
    <message>
        <source>Что произойдёт дальше?</source>
        <translation>What happens next?</translation>
    </message>
    <message>
        <source>Щёлкните вершину, которую обнаружит вершина %1, или введите её номер и нажмите Enter. Если вершина %1 уйдёт из очереди, щёлкните голову очереди в полосе или нажмите Q.</source>
        <translation>Click the vertex that vertex %1 will discover, or type its number and press Enter. If vertex %1 leaves the queue, click the head of the queue in the strip or press Q.</translation>
    </message>
    <message>
        <source>Введите число и нажмите Enter.</source>
        <translation>Type a number and press Enter.</translation>
    </message>
    <message>
        <source>Сначала ответьте на вопрос.</source>
        <translation>Answer the question first.</translation>
    </message>
    <message>
        <source>Здесь нужно число: введите его и нажмите Enter.</source>
        <translation>A number is needed here: type it and press Enter.</translation>
    </message>
    <message>
        <source>Щёлкните внутри круга вершины.</source>
        <translation>Click inside a vertex&apos;s disk.</translation>
    </message>
    <message>
        <source>Голова очереди — первая клетка полосы слева.</source>
        <translation>The head of the queue is the first cell of the strip, on the left.</translation>
    </message>
    <message>
        <source>Введите номер вершины от 1 до %1 (или Q, если голова уйдёт из очереди).</source>
        <translation>Type a vertex number from 1 to %1 (or Q if the head leaves the queue).</translation>
    </message>
    <message>
        <source>Введите число из одной или двух цифр.</source>
        <translation>Type a number of one or two digits.</translation>
    </message>
    <message>
        <source>Вы ответили правильно.</source>
        <translation>Your answer is right.</translation>
    </message>
    <message>
        <source>Нет: вершина %1 уже посещена; следующий непосещённый сосед вершины %2 в её списке — %3.</source>
        <translation>No: vertex %1 is already visited; the next unvisited neighbour in the list of vertex %2 is %3.</translation>
    </message>
    <message>
        <source>Нет: вершина %1 не соседка вершины %2; следующий непосещённый сосед вершины %2 в её списке — %3.</source>
        <translation>No: vertex %1 is not a neighbour of vertex %2; the next unvisited neighbour in the list of vertex %2 is %3.</translation>
    </message>
    <message>
        <source>Нет: вершина %1 тоже непосещённый сосед вершины %2, но в её списке раньше стоит %3.</source>
        <translation>No: vertex %1 is an unvisited neighbour of vertex %2 too, but %3 comes earlier in its list.</translation>
    </message>
    <message>
        <source>Нет: у вершины %1 ещё есть непосещённый сосед — %2; его она и обнаружит.</source>
        <translation>No: vertex %1 still has an unvisited neighbour, %2, and discovers it.</translation>
    </message>
    <message>
        <source>Нет: у вершины %1 больше нет непосещённых соседей, поэтому она уходит из очереди.</source>
        <translation>No: vertex %1 has no unvisited neighbours left, so it leaves the queue.</translation>
    </message>
    <message>
        <source>Нет: радиус вершины %1 равен %2 — это расстояние до вершины %3, найденной последней.</source>
        <translation>No: the radius of vertex %1 is %2, the distance to vertex %3, found last.</translation>
    </message>
    <message>
        <source>Нет: диаметр равен %1 — наибольший из радиусов в таблице.</source>
        <translation>No: the diameter is %1, the largest of the radii in the table.</translation>
    </message>
    <message>
        <source>Счёт: %1</source>
        <translation>Score: %1</translation>
    </message>
    <message>
        <source>№</source>
        <translation>#</translation>
    </message>
    <message>
        <source>Голова уходит (Q)</source>
        <translation>Head leaves (Q)</translation>
    </message>
    <message>
        <source>Какой уровень получит вершина %1?</source>
        <translation>What level will vertex %1 get?</translation>
    </message>
    <message>
        <source>Каков наибольший радиус в таблице?</source>
        <translation>What is the largest radius in the table?</translation>
    </message>
    <message>
        <source>Вершину %1 вы назвали верно. Введите её уровень и нажмите Enter.</source>
        <translation>You named vertex %1 right. Type its level and press Enter.</translation>
    </message>
    <message>
        <source>Неверно. %1</source>
        <translation>Wrong. %1</translation>
    </message>
    <message>
        <source>Вы ответили правильно. Но граф несвязный: его настоящий диаметр бесконечен.</source>
        <translation>Your answer is right. But the graph is disconnected: its true diameter is infinite.</translation>
    </message>
    <message>
        <source>Нет: радиус вершины %1 равен 0 — из неё не достичь ни одной другой вершины.</source>
        <translation>No: the radius of vertex %1 is 0 — no other vertex can be reached from it.</translation>
    </message>
    <message>
        <source>Нет: радиус вершины %1 равен %2 — это расстояние до самых дальних вершин, одна из них — %3.</source>
        <translation>No: the radius of vertex %1 is %2 — the distance to the farthest vertices, %3 among them.</translation>
    </message>
    <message>
        <source>Нет: вершину %1 обнаруживает вершина %2 уровня %3, поэтому её уровень — %4.</source>
        <translation>No: vertex %1 is discovered by vertex %2 of level %3, so its level is %4.</translation>
    </message>
    <message>
        <source>Нет: наибольший радиус в таблице равен %1. Граф несвязный, поэтому его настоящий диаметр бесконечен.</source>
        <translation>No: the largest radius in the table is %1. The graph is disconnected, so its true diameter is infinite.</translation>
    </message>
    <message>
        <source>число</source>
        <translation>number</translation>
    </message>
    <message>
        <source>Счёт и ответы режима «Проверь себя» будут потеряны. Закрыть программу?</source>
        <translation>The score and the answers of “Test yourself” will be lost. Close the program?</translation>
    </message>
    <message>
        <source>открытия вершин</source>
        <translation>discoveries</translation>
    </message>
    <message>
        <source>уходы из очереди</source>
        <translation>leaving the queue</translation>
    </message>
    <message>
        <source>уровни</source>
        <translation>levels</translation>
    </message>
    <message>
        <source>радиусы</source>
        <translation>radii</translation>
    </message>
    <message>
        <source>диаметр</source>
        <translation>diameter</translation>
    </message>
    <message>
        <source>Счёт по видам вопросов:</source>
        <translation>Score by kind of question:</translation>
    </message>
    <message>
        <source>Нет: вершина %1 уже посещена.</source>
        <translation>No: vertex %1 is visited already.</translation>
    </message>
    <message>
        <source>Нет: вершина %1 не соседка вершины %2.</source>
        <translation>No: vertex %1 is not a neighbour of vertex %2.</translation>
    </message>
    <message>
        <source>Нет: вершина %1 тоже непосещённый сосед вершины %2, но в её списке раньше стоит другой.</source>
        <translation>No: vertex %1 is an unvisited neighbour of vertex %2 too, but another one comes earlier in its list.</translation>
    </message>
    <message>
        <source>Нет: у вершины %1 ещё есть непосещённый сосед.</source>
        <translation>No: vertex %1 still has an unvisited neighbour.</translation>
    </message>
    <message>
        <source>Нет: вершина %1 не будет обнаружена на этом шаге.</source>
        <translation>No: vertex %1 is not discovered in this step.</translation>
    </message>
    <message>
        <source>Нет: радиус — расстояние от вершины %1 до самой дальней вершины, которую она достигает.</source>
        <translation>No: the radius is the distance from vertex %1 to the farthest vertex it reaches.</translation>
    </message>
    <message>
        <source>Нет: уровень вершины %1 на единицу больше уровня вершины %2, которая её обнаруживает.</source>
        <translation>No: the level of vertex %1 is one more than the level of vertex %2, which discovers it.</translation>
    </message>
    <message>
        <source>Нет: посмотрите, какой радиус в таблице наибольший.</source>
        <translation>No: look for the largest radius in the table.</translation>
    </message>
    <message>
        <source>Нет: диаметр — наибольший из радиусов в таблице.</source>
        <translation>No: the diameter is the largest of the radii in the table.</translation>
    </message>
    <message>
        <source>Проверь себя</source>
        <translation>Test yourself</translation>
    </message>
    <message>
        <source>Похоже на обход в глубину: берут соседей вершины, найденной последней; здесь соседей берут у головы очереди.</source>
        <translation>This looks like depth-first search, which takes the neighbours of the vertex found last; here the neighbours are taken from the head of the queue.</translation>
    </message>
    <message>
        <source>Похоже, порядок списка соседей пропущен: голова обнаруживает соседей строго по порядку своего списка.</source>
        <translation>The order of the neighbour list seems to have been skipped: the head finds its neighbours strictly in the order of its list.</translation>
    </message>
    <message>
        <source>Похоже, вершину отмечают, только когда она уходит из очереди; здесь её отмечают, как только обнаружат, и второй раз не обнаруживают.</source>
        <translation>It seems a vertex is marked only when it leaves the queue; here it is marked as soon as it is found, and it is never found a second time.</translation>
    </message>
    <message>
        <source>Похоже, голову выпускают из очереди раньше времени: она уходит, только когда обнаружит всех своих непосещённых соседей.</source>
        <translation>The head seems to leave the queue too early: it leaves only once it has found all its unvisited neighbours.</translation>
    </message>
    <message>
        <source>Похоже, голову держат в очереди слишком долго: когда у неё не осталось непосещённых соседей, она уходит.</source>
        <translation>The head seems to be kept in the queue too long: when it has no unvisited neighbours left, it leaves.</translation>
    </message>
    <message>
        <source>Похоже, назван уровень вершины, которая обнаруживает, а не той, которую обнаружили.</source>
        <translation>This seems to be the level of the vertex that finds, not of the vertex found.</translation>
    </message>
    <message>
        <source>Похоже, посчитаны вершины пути от источника; уровень — это число рёбер пути, а источник на уровне 0.</source>
        <translation>The vertices of the path from the source seem to have been counted; the level is the number of edges on the path, and the source is at level 0.</translation>
    </message>
    <message>
        <source>Похоже, назван порядковый номер открытия; уровень — это расстояние от источника в рёбрах.</source>
        <translation>This seems to be the vertex&apos;s place in the order of discovery; the level is the distance from the source in edges.</translation>
    </message>
    <message>
        <source>Похоже, посчитаны достигнутые вершины; радиус — это наибольший уровень, расстояние до самой дальней.</source>
        <translation>The vertices reached seem to have been counted; the radius is the largest level, the distance to the farthest one.</translation>
    </message>
    <message>
        <source>Похоже, назван уровень первой найденной вершины; радиус — это наибольший уровень.</source>
        <translation>This seems to be the level of the first vertex found; the radius is the largest level.</translation>
    </message>
    <message>
        <source>Похоже, назван наименьший радиус; диаметр — наибольший из радиусов.</source>
        <translation>This seems to be the smallest radius; the diameter is the largest of the radii.</translation>
    </message>
    <message>
        <source>Похоже, радиусы сложены; диаметр — наибольший из них, а не сумма.</source>
        <translation>The radii seem to have been added up; the diameter is the largest of them, not their sum.</translation>
    </message>
    <message>
        <source>обход в глубину</source>
        <translation>depth-first search</translation>
    </message>
    <message>
        <source>не по порядку списка</source>
        <translation>out of list order</translation>
    </message>
    <message>
        <source>повторное посещение</source>
        <translation>visited twice</translation>
    </message>
    <message>
        <source>ранний уход из очереди</source>
        <translation>leaving the queue early</translation>
    </message>
    <message>
        <source>поздний уход из очереди</source>
        <translation>leaving the queue late</translation>
    </message>
    <message>
        <source>уровень обнаружившей вершины</source>
        <translation>the finder&apos;s level</translation>
    </message>
    <message>
        <source>уровень на единицу больше</source>
        <translation>a level one too high</translation>
    </message>
    <message>
        <source>порядок открытия вместо уровня</source>
        <translation>discovery order for the level</translation>
    </message>
    <message>
        <source>число вершин вместо радиуса</source>
        <translation>vertices counted for the radius</translation>
    </message>
    <message>
        <source>уровень первой вершины вместо радиуса</source>
        <translation>the first level for the radius</translation>
    </message>
    <message>
        <source>наименьший радиус вместо диаметра</source>
        <translation>the smallest radius for the diameter</translation>
    </message>
    <message>
        <source>сумма радиусов вместо диаметра</source>
        <translation>the sum of radii for the diameter</translation>
    </message>
    <message numerus="yes">
        <source>%n раз(а)</source>
        <translation>
            <numerusform>%n time</numerusform>
            <numerusform>%n times</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Ошибки: %1.</source>
        <translation>Mistakes: %1.</translation>
    </message>
    <message>
        <source>Чаще всего: %1 — %2.</source>
        <translation>Most often: %1, %2.</translation>
    </message>
    <message>
        <source>Счёт и ответы режима «Проверь себя» будут потеряны. Открыть другой граф?</source>
        <translation>The score and the answers of “Test yourself” will be lost. Open another graph?</translation>
    </message>
    <message>
        <source>Счёт и ответы режима «Проверь себя» будут потеряны. Изменить граф?</source>
        <translation>The score and the answers of “Test yourself” will be lost. Change the graph?</translation>
    </message>
    <message>
        <source>Счёт и ответы режима «Проверь себя» будут потеряны. Начать заново?</source>
        <translation>The score and the answers of “Test yourself” will be lost. Start again?</translation>
    </message>
    <message>
        <source>%1: задано %2, верно сразу %3, после повтора %4, показано %5, неверно %6</source>
        <translation>%1: asked %2, right at once %3, right after a retry %4, shown %5, wrong %6</translation>
    </message>
    <message>
        <source>Нажмите «Шаг», чтобы получить следующий вопрос.</source>
        <translation>Press &quot;Step&quot; to get the next question.</translation>
    </message>
    <message>
        <source>Нажмите «Ещё раз» (R), чтобы ответить снова, или «Показать шаг» (S).</source>
        <translation>Press “Try again” (R) to answer once more, or “Show the step” (S).</translation>
    </message>
    <message>
        <source>Ещё раз (R)</source>
        <translation>Try again (R)</translation>
    </message>
    <message>
        <source>Показать шаг (S)</source>
        <translation>Show the step (S)</translation>
    </message>
</context>
<context>
    <name>SlidesPdf</name>
    <message>
        <source>Шаг %1 из %2</source>
        <translation>Step %1 of %2</translation>
    </message>
    <message>
        <source>Обход в ширину — слайды: %1</source>
        <translation>Breadth-first search — slides: %1</translation>
    </message>
</context>
<context>
    <name>StepLog</name>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
</context>
<context>
    <name>StepWording</name>
    <message>
        <source>%1 и %2</source>
        <translation>%1 and %2</translation>
    </message>
    <message>
        <source> Сосед %1 уже посещён.</source>
        <translation> Neighbour %1 is already visited.</translation>
    </message>
    <message>
        <source> Соседи %1 уже посещены.</source>
        <translation> Neighbours %1 are already visited.</translation>
    </message>
    <message>
        <source>Обход из вершины %1: вершина %1 в очереди, уровень 0.</source>
        <translation>Traversal from vertex %1: vertex %1 is in the queue, level 0.</translation>
    </message>
    <message>
        <source>Из вершины %1 обнаружена вершина %2, уровень %3; вершина %2 встаёт в конец очереди.</source>
        <translation>From vertex %1, vertex %2 is discovered, level %3; vertex %2 joins the end of the queue.</translation>
    </message>
    <message>
        <source>У вершины %1 больше нет непосещённых соседей: она уходит из очереди.</source>
        <translation>Vertex %1 has no unvisited neighbours left: it leaves the queue.</translation>
    </message>
    <message>
        <source> Очередь пуста: радиус вершины %1 равен 0 — из неё не достичь ни одной другой вершины.</source>
        <translation> The queue is empty: the radius of vertex %1 is 0, no other vertex can be reached from it.</translation>
    </message>
    <message>
        <source> Очередь пуста: радиус вершины %1 равен %2 — самая дальняя вершина %3.</source>
        <translation> The queue is empty: the radius of vertex %1 is %2, the farthest vertex is %3.</translation>
    </message>
    <message>
        <source>Обходы из всех вершин завершены. Диаметр графа — наибольший из радиусов — равен %1.</source>
        <translation>The traversals from all vertices are done. The diameter of the graph, the largest of the radii, is %1.</translation>
    </message>
    <message>
        <source>Радиус графа (наименьший эксцентриситет): %1. Центр: %2.</source>
        <translation>Radius of the graph (smallest eccentricity): %1. Centre: %2.</translation>
    </message>
    <message>
        <source>Диаметр (наибольший эксцентриситет): %1. Периферия: %2.</source>
        <translation>Diameter (largest eccentricity): %1. Periphery: %2.</translation>
    </message>
    <message>
        <source>Внимание: граф несвязный, компонент связности: %1. Диаметр несвязного графа бесконечен; здесь все расстояния взяты внутри компоненты каждой вершины.</source>
        <translation>Note: the graph is disconnected, connected components: %1. The diameter of a disconnected graph is infinite; here every distance is taken within each vertex&apos;s component.</translation>
    </message>
    <message>
        <source>«Радиус» вершины в таблице — это её эксцентриситет: наибольшее расстояние от неё до вершин, которых можно достичь.</source>
        <translation>A vertex&apos;s &quot;radius&quot; in the table is its eccentricity: the largest distance from it to the vertices it can reach.</translation>
    </message>
    <message>
        <source>в очереди</source>
        <translation>in the queue</translation>
    </message>
    <message>
        <source>посещена</source>
        <translation>visited</translation>
    </message>
    <message>
        <source>новая</source>
        <translation>new</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>У вершины %1 (голова очереди) нет соседей.</source>
        <translation>Vertex %1 (head of the queue) has no neighbours.</translation>
    </message>
    <message>
        <source>Соседи вершины %1 (голова очереди) по порядку списка:</source>
        <translation>Neighbours of vertex %1 (head of the queue) in list order:</translation>
    </message>
    <message>
        <source> Очередь пуста: радиус вершины %1 равен %2 — вершина %3 одна из самых дальних.</source>
        <translation> The queue is empty: the radius of vertex %1 is %2 — vertex %3 is one of the farthest.</translation>
    </message>
    <message>
        <source>№</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Вершина</source>
        <translation>Vertex</translation>
    </message>
    <message>
        <source>Уровень</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>Родитель</source>
        <translation>Parent</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>нет соседей</source>
        <translation>no neighbours</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1 — голова очереди&lt;/b&gt;</source>
        <translation>&lt;b&gt;%1 — head of the queue&lt;/b&gt;</translation>
    </message>
    <message>
        <source>%1. %2–%3</source>
        <translation>%1. %2–%3</translation>
    </message>
    <message>
        <source>Вершина %1 недостижима из вершины %2.</source>
        <translation>Vertex %1 cannot be reached from vertex %2.</translation>
    </message>
    <message>
        <source>Обход из вершины %1 ещё не дошёл до вершины %2.</source>
        <translation>The traversal from vertex %1 has not reached vertex %2 yet.</translation>
    </message>
    <message>
        <source>Кратчайший путь из %1 в %2: %3, длина %4</source>
        <translation>Shortest path from %1 to %2: %3, length %4</translation>
    </message>
    <message>
        <source>Щёлкните по вершине, чтобы увидеть кратчайший путь к ней из источника.</source>
        <translation>Click a vertex to see the shortest path to it from the source.</translation>
    </message>
    <message>
        <source>Кратчайшие пути появятся, когда начнётся обход: сделайте шаг.</source>
        <translation>Shortest paths appear once the traversal has started: take a step.</translation>
    </message>
    <message>
        <source>Обходы из всех вершин завершены. Наибольший радиус в таблице равен %1; граф несвязный, поэтому его настоящий диаметр бесконечен.</source>
        <translation>The traversals from every vertex are complete. The largest radius in the table is %1; the graph is disconnected, so its true diameter is infinite.</translation>
    </message>
    <message>
        <source>Каждое ребро графа соединяет вершины одного уровня или соседних уровней — так всегда при обходе в ширину.</source>
        <translation>Every edge of the graph joins vertices on the same level or on neighbouring levels — so it always is in a breadth-first search.</translation>
    </message>
    <message>
        <source>Ребро %1 — ребро дерева: по нему вершина %2 найдена из вершины %3.</source>
        <translation>Edge %1 is a tree edge: along it vertex %2 was found from vertex %3.</translation>
    </message>
    <message>
        <source>Ребро %1 не входит в дерево: оба его конца на уровне %2.</source>
        <translation>Edge %1 is not in the tree: both its ends are on level %2.</translation>
    </message>
    <message>
        <source>Ребро %1 не входит в дерево: оно соединяет соседние уровни %2 и %3.</source>
        <translation>Edge %1 is not in the tree: it joins the neighbouring levels %2 and %3.</translation>
    </message>
</context>
<context>
    <name>WorksheetPdf</name>
    <message>
        <source>стр. %1</source>
        <translation>page %1</translation>
    </message>
    <message>
        <source>пусто</source>
        <translation>empty</translation>
    </message>
    <message>
        <source>Шаг</source>
        <translation>Step</translation>
    </message>
    <message>
        <source>Очередь после шага</source>
        <translation>Queue after the step</translation>
    </message>
    <message>
        <source>Списки смежности (соседи по порядку):</source>
        <translation>Adjacency lists (neighbours in order):</translation>
    </message>
    <message>
        <source>Рёбра в порядке файла: %1.</source>
        <translation>Edges in file order: %1.</translation>
    </message>
    <message>
        <source>нет</source>
        <translation>none</translation>
    </message>
    <message>
        <source>Обход в ширину — рабочий лист: %1</source>
        <translation>Breadth-first search — worksheet: %1</translation>
    </message>
    <message>
        <source>bfs-tutor %1 · %2%3 · %4</source>
        <translation>bfs-tutor %1 · %2%3 · %4</translation>
    </message>
    <message>
        <source>Обход в ширину — рабочий лист</source>
        <translation>Breadth-first search — worksheet</translation>
    </message>
    <message>
        <source>Граф: %1%2 — вершин: %3, рёбер: %4.</source>
        <translation>Graph: %1%2 — vertices: %3, edges: %4.</translation>
    </message>
    <message>
        <source>Сделайте обход в ширину из каждой указанной вершины. Соседей берите в порядке списков смежности. Запишите вершины в порядке обнаружения (с уровнем и родителем) и очередь после каждого шага: шаг — это постановка вершины в очередь или уход головы из очереди.</source>
        <translation>Do a breadth-first search from each vertex given. Take the neighbours in the order of the adjacency lists. Write down the vertices in the order they are discovered (with level and parent) and the queue after each step: a step puts a vertex into the queue or lets the head leave it.</translation>
    </message>
    <message>
        <source>Обход из вершины %1</source>
        <translation>Traversal from vertex %1</translation>
    </message>
    <message>
        <source>Радиус (эксцентриситет) вершины %1: ______</source>
        <translation>Radius (eccentricity) of vertex %1: ______</translation>
    </message>
    <message>
        <source>Ответы</source>
        <translation>Answers</translation>
    </message>
    <message>
        <source>Радиус (эксцентриситет) вершины %1: %2.</source>
        <translation>Radius (eccentricity) of vertex %1: %2.</translation>
    </message>
    <message numerus="yes">
        <source> (случайный граф № %1: %n вершин, плотность %2 %)</source>
        <translation>
            <numerusform> (random graph No. %1: %n vertex, density %2 %)</numerusform>
            <numerusform> (random graph No. %1: %n vertices, density %2 %)</numerusform>
        </translation>
    </message>
    <message>
        <source>Двойной круг — вершина, из которой начинается обход.</source>
        <translation>A double circle marks a vertex a traversal starts from.</translation>
    </message>
    <message>
        <source>%1: обход из вершины %2</source>
        <translation>%1: traversal from vertex %2</translation>
    </message>
    <message>
        <source>bfs-tutor %1 · %2 · %3</source>
        <translation>bfs-tutor %1 · %2 · %3</translation>
    </message>
    <message>
        <source>У каждого листа свой граф. Ниже — с какой страницы начинаются ответы к каждому листу.</source>
        <translation>Every sheet has a graph of its own. Below is the page where the answers to each sheet begin.</translation>
    </message>
    <message>
        <source>%1 — файл %2, случайный граф № %3</source>
        <translation>%1 — file %2, random graph no. %3</translation>
    </message>
    <message>
        <source>%1 — ответы</source>
        <translation>%1 — answers</translation>
    </message>
</context>
</TS>
