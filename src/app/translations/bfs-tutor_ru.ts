<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>ClassSet</name>
    <message numerus="yes">
        <source>Случайные графы № %1–%2: %n вершин, плотность %3 %. Обход из вершин: %4.</source>
        <translation>
            <numerusform>Случайные графы № %1–%2: %n вершина, плотность %3 %. Обход из вершин: %4.</numerusform>
            <numerusform>Случайные графы № %1–%2: %n вершины, плотность %3 %. Обход из вершин: %4.</numerusform>
            <numerusform>Случайные графы № %1–%2: %n вершин, плотность %3 %. Обход из вершин: %4.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QuestionWording</name>
    <message numerus="yes">
        <source>%n раз(а)</source>
        <translation>
            <numerusform>%n раз</numerusform>
            <numerusform>%n раза</numerusform>
            <numerusform>%n раз</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WorksheetPdf</name>
    <message numerus="yes">
        <source> (случайный граф № %1: %n вершин, плотность %2 %)</source>
        <translation>
            <numerusform> (случайный граф № %1: %n вершина, плотность %2 %)</numerusform>
            <numerusform> (случайный граф № %1: %n вершины, плотность %2 %)</numerusform>
            <numerusform> (случайный граф № %1: %n вершин, плотность %2 %)</numerusform>
        </translation>
    </message>
</context>
</TS>
