<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name>kol::CommandLine</name>
    <message>
        <source>Раскраска для детей.
Программа работает в текущей папке: картинки для раскрашивания лежат в её
папке Img, раскрашенные сохраняются в папку пользователя рядом с Img.
Команда kolorashka запускает программу в папке ~/.local/share/kolorashka
и при первом запуске заполняет её картинками.</source>
        <translation>A colouring book for children.
The program works in the current folder: the pictures to colour are in its
Img folder, and the coloured ones are saved in the child&apos;s folder beside Img.
The command kolorashka starts the program in ~/.local/share/kolorashka
and fills that folder with pictures the first time.</translation>
    </message>
    <message>
        <source>Язык программы: %1 (без этого - язык рабочего стола).</source>
        <translation>The program&apos;s language: %1 (without it, the desktop&apos;s language).</translation>
    </message>
    <message>
        <source>язык</source>
        <translation>language</translation>
    </message>
    <message>
        <source>Языка «%1» в программе нет, есть: %2.</source>
        <translation>The program has no language “%1”; it has: %2.</translation>
    </message>
    <message>
        <source>Лишний аргумент «%1».</source>
        <translation>Unexpected argument “%1”.</translation>
    </message>
</context>
<context>
    <name>kol::Program</name>
    <message>
        <source>Колорашка v%1</source>
        <translation>Kolorashka v%1</translation>
    </message>
    <message>
        <source>Колорашка</source>
        <translation>Kolorashka</translation>
    </message>
</context>
</TS>
