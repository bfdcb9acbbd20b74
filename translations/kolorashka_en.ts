<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name>kol::BmpFiles</name>
    <message>
        <source>файл BMP обрывается раньше конца рисунка</source>
        <translation>the BMP file ends before the end of the picture</translation>
    </message>
</context>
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
    <name>kol::FileMessages</name>
    <message>
        <source>Не удалось открыть файл «%1»: %2</source>
        <translation>Could not open the file “%1”: %2</translation>
    </message>
    <message>
        <source>Не удалось записать файл «%1»: %2</source>
        <translation>Could not save the file “%1”: %2</translation>
    </message>
    <message>
        <source>Не удалось создать папку «%1»: %2</source>
        <translation>Could not make the folder “%1”: %2</translation>
    </message>
    <message>
        <source>рисунок повреждён или имеет неизвестный формат</source>
        <translation>the picture is damaged or of an unknown kind</translation>
    </message>
    <message>
        <source>рисунок %1 x %2 слишком велик (можно не больше %3 точек, не больше %4 точек по стороне)</source>
        <translation>the picture of %1 x %2 is too large (at most %3 pixels, at most %4 pixels on a side)</translation>
    </message>
    <message>
        <source>рисунок %1 x %2 слишком велик (можно не больше %3 точек по стороне)</source>
        <translation>the picture of %1 x %2 is too large (at most %3 pixels on a side)</translation>
    </message>
    <message>
        <source>вместо папки стоит ссылка на другое место</source>
        <translation>a link to another place stands where the folder should be</translation>
    </message>
    <message>
        <source>в рисунке нет ни одной точки</source>
        <translation>the picture has no pixels at all</translation>
    </message>
    <message>
        <source>не хватает памяти</source>
        <translation>there is not enough memory</translation>
    </message>
    <message>
        <source>рисунок нельзя записать в формате %1</source>
        <translation>the picture cannot be written as %1</translation>
    </message>
</context>
<context>
    <name>kol::FileReplacing</name>
    <message>
        <source>нет свободного имени файла</source>
        <translation>no free file name is left</translation>
    </message>
</context>
<context>
    <name>kol::GifFiles</name>
    <message>
        <source>файл GIF обрывается раньше конца рисунка</source>
        <translation>the GIF file ends before the end of the picture</translation>
    </message>
    <message>
        <source>в GIF нельзя записать рисунок шире или выше %1 точек</source>
        <translation>a GIF cannot hold a picture wider or taller than %1 pixels</translation>
    </message>
    <message>
        <source>в файле GIF нет палитры</source>
        <translation>the GIF file has no colour table</translation>
    </message>
    <message>
        <source>в файле GIF нет рисунка</source>
        <translation>the GIF file holds no picture</translation>
    </message>
</context>
<context>
    <name>kol::IniFile</name>
    <message>
        <source>Значение ключа %1 не записано в файл настроек: в нём есть перевод строки</source>
        <translation>The value of the key %1 was not written into the settings file: it holds a line break</translation>
    </message>
</context>
<context>
    <name>kol::JpegFiles</name>
    <message>
        <source>файл JPEG обрывается раньше конца рисунка</source>
        <translation>the JPEG file ends before the end of the picture</translation>
    </message>
    <message>
        <source>в файле JPEG слишком много проходов</source>
        <translation>the JPEG file has too many scans</translation>
    </message>
    <message>
        <source>рисунок %1 x %2 слишком велик для файла JPEG с прогрессивным кодированием: чтобы его прочитать, нужно больше %3 МБ памяти</source>
        <translation>the picture of %1 x %2 is too large for a progressive JPEG file: reading it would take more than %3 MB of memory</translation>
    </message>
    <message>
        <source>в JPEG нельзя записать рисунок шире или выше %1 точек</source>
        <translation>a JPEG cannot hold a picture wider or taller than %1 pixels</translation>
    </message>
</context>
<context>
    <name>kol::PageReasons</name>
    <message>
        <source>такой вид картинки не поддерживается</source>
        <translation>this kind of picture is not supported</translation>
    </message>
    <message>
        <source>рисунок %1 x %2 слишком велик: чтобы его прочитать, нужно больше %3 МБ памяти</source>
        <translation>the picture of %1 x %2 is too large: reading it would take more than %3 MB of memory</translation>
    </message>
    <message>
        <source>слишком сложный рисунок</source>
        <translation>the drawing is too complex</translation>
    </message>
    <message>
        <source>рисунок SVG повреждён</source>
        <translation>the SVG drawing is damaged</translation>
    </message>
</context>
<context>
    <name>kol::PageSource</name>
    <message>
        <source>файл пуст</source>
        <translation>the file is empty</translation>
    </message>
    <message>
        <source>документ PDF повреждён или это не PDF</source>
        <translation>the PDF document is damaged, or it is no PDF</translation>
    </message>
    <message>
        <source>документ PDF защищён паролем</source>
        <translation>the PDF document is protected by a password</translation>
    </message>
    <message>
        <source>в документе PDF нет страниц</source>
        <translation>the PDF document has no pages</translation>
    </message>
    <message>
        <source>нет страницы %1</source>
        <translation>there is no page %1</translation>
    </message>
    <message>
        <source>страницу %1 не удалось нарисовать</source>
        <translation>page %1 could not be drawn</translation>
    </message>
</context>
<context>
    <name>kol::PictureOpening</name>
    <message>
        <source>Колорашка v%1   -   файл:  %2   (%3 x %4)</source>
        <translation>Kolorashka v%1   -   file:  %2   (%3 x %4)</translation>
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
<context>
    <name>kol::ReducedReading</name>
    <message>
        <source>файл пуст</source>
        <translation>the file is empty</translation>
    </message>
</context>
<context>
    <name>kol::SaveAs</name>
    <message>
        <source>Рисунок (*.gif)</source>
        <translation>Picture (*.gif)</translation>
    </message>
    <message>
        <source>Рисунок (*.bmp)</source>
        <translation>Picture (*.bmp)</translation>
    </message>
    <message>
        <source>Монохромный рисунок (*.bmp - в папку &quot;Img&quot;)</source>
        <translation>Black and white template (*.bmp - into the &quot;Img&quot; folder)</translation>
    </message>
    <message>
        <source>Файл подсказки (*.bmp - в папку &quot;Img\Help&quot;)</source>
        <translation>Coloured sample (*.bmp - into the &quot;Img\Help&quot; folder)</translation>
    </message>
    <message>
        <source>Рисунок (*.png)</source>
        <translation>Picture (*.png)</translation>
    </message>
    <message>
        <source>Все файлы (*)</source>
        <translation>All files (*)</translation>
    </message>
    <message>
        <source>Монохромный рисунок записывается только в виде BMP (.bmp).</source>
        <translation>A black and white template is saved only as BMP (.bmp).</translation>
    </message>
    <message>
        <source>Файл подсказки записывается в виде BMP (.bmp) или GIF (.gif).</source>
        <translation>A coloured sample is saved as BMP (.bmp) or GIF (.gif).</translation>
    </message>
    <message>
        <source>Рисунок можно записать в виде GIF (.gif), BMP (.bmp), JPEG (.jpg, .jpeg, .jpe) или PNG (.png).</source>
        <translation>A picture can be saved as GIF (.gif), BMP (.bmp), JPEG (.jpg, .jpeg, .jpe) or PNG (.png).</translation>
    </message>
    <message>
        <source>Файл «%1» не записан: файлы с таким окончанием имени программа не пишет. %2</source>
        <translation>The file “%1” was not saved: the program does not write files with this ending. %2</translation>
    </message>
    <message>
        <source>Рисунок %1</source>
        <translation>%1 picture</translation>
    </message>
    <message>
        <source>Все рисунки: %1</source>
        <translation>All pictures: %1</translation>
    </message>
</context>
<context>
    <name>kol::Settings</name>
    <message>
        <source>«%1» не является целым числом (ключ %2 в разделе [%3] файла настроек); взято значение %4</source>
        <translation>“%1” is not a whole number (the key %2 in the section [%3] of the settings file); %4 is taken instead</translation>
    </message>
</context>
<context>
    <name>kol::SystemErrors</name>
    <message>
        <source>нет прав на чтение этого файла</source>
        <translation>you have no right to read this file</translation>
    </message>
    <message>
        <source>нет прав на запись в эту папку</source>
        <translation>you have no right to write into this folder</translation>
    </message>
    <message>
        <source>файл не найден</source>
        <translation>the file was not found</translation>
    </message>
    <message>
        <source>папки нет</source>
        <translation>the folder does not exist</translation>
    </message>
    <message>
        <source>на диске нет места</source>
        <translation>the disk is full</translation>
    </message>
    <message>
        <source>диск доступен только для чтения</source>
        <translation>the disk can only be read</translation>
    </message>
    <message>
        <source>файл слишком велик для этого диска</source>
        <translation>the file is too large for this disk</translation>
    </message>
    <message>
        <source>имя файла слишком длинное</source>
        <translation>the file name is too long</translation>
    </message>
    <message>
        <source>в пути вместо папки стоит файл</source>
        <translation>a file stands in the path where a folder should be</translation>
    </message>
    <message>
        <source>это папка, а не файл</source>
        <translation>this is a folder, not a file</translation>
    </message>
    <message>
        <source>с таким именем уже есть файл</source>
        <translation>a file of that name is already there</translation>
    </message>
    <message>
        <source>папка не пуста</source>
        <translation>the folder is not empty</translation>
    </message>
    <message>
        <source>в пути ссылка ведёт по кругу или стоит ссылка вместо файла</source>
        <translation>a link in the path leads round in a circle, or a link stands where the file should be</translation>
    </message>
    <message>
        <source>ошибка ввода-вывода на диске</source>
        <translation>the disk failed to read or write</translation>
    </message>
    <message>
        <source>открыто слишком много файлов</source>
        <translation>too many files are open</translation>
    </message>
    <message>
        <source>файл занят другой программой</source>
        <translation>another program is using the file</translation>
    </message>
    <message>
        <source>файл сейчас недоступен, попробуйте ещё раз</source>
        <translation>the file cannot be reached just now, please try again</translation>
    </message>
    <message>
        <source>устройство недоступно</source>
        <translation>the device cannot be reached</translation>
    </message>
    <message>
        <source>этот диск не принимает такое имя файла</source>
        <translation>this disk does not take such a file name</translation>
    </message>
    <message>
        <source>этот диск не поддерживает такое действие</source>
        <translation>this disk does not support this</translation>
    </message>
    <message>
        <source>в папке слишком много записей</source>
        <translation>the folder has too many entries</translation>
    </message>
    <message>
        <source>файл нельзя перенести на другой диск</source>
        <translation>the file cannot be moved to another disk</translation>
    </message>
    <message>
        <source>сетевой диск недоступен</source>
        <translation>the network disk cannot be reached</translation>
    </message>
    <message>
        <source>системная ошибка номер %1</source>
        <translation>system error number %1</translation>
    </message>
    <message>
        <source>системная ошибка %1</source>
        <translation>system error %1</translation>
    </message>
</context>
<context>
    <name>kol::TemplateWriting</name>
    <message>
        <source>не удалось создать папку «%1» (%2)</source>
        <translation>could not make the folder “%1” (%2)</translation>
    </message>
</context>
<context>
    <name>kol::UserName</name>
    <message>
        <source>В имени не может быть управляющих знаков (перевода строки, табуляции и подобных).</source>
        <translation>A name cannot hold control characters (line breaks, tabs and the like).</translation>
    </message>
    <message>
        <source>Имя не может быть длиннее %1 знаков.</source>
        <translation>A name cannot be longer than %1 characters.</translation>
    </message>
    <message>
        <source>Имя не может содержать знаки / \ : и не может быть точкой или двумя точками.</source>
        <translation>A name cannot hold the characters / \ : and cannot be a dot or two dots.</translation>
    </message>
    <message>
        <source>Имя «%1» нельзя взять. %2</source>
        <translation>The name “%1” cannot be used. %2</translation>
    </message>
</context>
<context>
    <name>kol::WholeFile</name>
    <message>
        <source>это не обычный файл</source>
        <translation>this is not an ordinary file</translation>
    </message>
    <message>
        <source>файл слишком велик</source>
        <translation>the file is too large</translation>
    </message>
</context>
</TS>
