<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name>kol::AboutWindow</name>
    <message>
        <source>О программе</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>v%1  2016 г.</source>
        <translation>v%1  2016</translation>
    </message>
    <message>
        <source>Автор:</source>
        <translation>Author:</translation>
    </message>
    <message>
        <source>Разработчики «Колорашки»</source>
        <translation>The Kolorashka developers</translation>
    </message>
    <message>
        <source>Посвящается всем юным художникам.

Свободная программа (лицензия MIT):
её можно бесплатно копировать,
изменять и раздавать, без гарантий.

Спасибо, что выбрали «Колорашку»!</source>
        <translation>For all young artists.

Free software (the MIT licence):
you may copy it free of charge,
change it and pass it on; no warranty.

Thank you for choosing Kolorashka!</translation>
    </message>
    <message>
        <source>Лицензия MIT</source>
        <translation>MIT licence</translation>
    </message>
</context>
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
    <name>kol::ErrorBox</name>
    <message>
        <source>Закрыть без сохранения</source>
        <translation>Close without saving</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Рисунок не сохранён.</source>
        <translation>The picture has not been saved.</translation>
    </message>
    <message>
        <source>Не хватает памяти, чтобы выполнить это действие.</source>
        <translation>There is not enough memory to do this.</translation>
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
        <translation>the %1 x %2 picture is too large (at most %3 pixels in all, at most %4 pixels on a side)</translation>
    </message>
    <message>
        <source>рисунок %1 x %2 слишком велик (можно не больше %3 точек по стороне)</source>
        <translation>the %1 x %2 picture is too large (at most %3 pixels on a side)</translation>
    </message>
    <message>
        <source>вместо папки стоит ссылка на другое место</source>
        <translation>there is a link to another place where the folder should be</translation>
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
    <name>kol::GalleryWindow</name>
    <message>
        <source>Мои картинки</source>
        <translation>My pictures</translation>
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
        <translation>the GIF file contains no picture</translation>
    </message>
</context>
<context>
    <name>kol::HelpWindow</name>
    <message>
        <source>Предварительно необходимо задать своё имя для того, чтобы в папку с данным именем сохранялись все Ваши рисунки.</source>
        <translation>First type in your name, so that all your pictures are saved in a folder of that name.</translation>
    </message>
    <message>
        <source>Кликните левой кнопкой мыши на квадрате с цветом, необходимым Вам. При этом на квадратике появится крестик.</source>
        <translation>Click the square of the colour you want with the left mouse button. A cross appears on the square.</translation>
    </message>
    <message>
        <source>Последующий клик левой кнопкой мыши на рисунке приведёт к закрашиванию данным цветом ограниченной области.</source>
        <translation>Then a left click on the picture fills the area inside the lines with that colour.</translation>
    </message>
    <message>
        <source>Если удерживать при клике клавишу &quot;Shift&quot;, то произойдёт замена цвета и в других областях рисунка, имеющих до этого одинаковую окраску.</source>
        <translation>Hold &quot;Shift&quot; while you click, and every other area of the picture that had the same colour changes too.</translation>
    </message>
    <message>
        <source>Вы можете выбирать цвет из своей палитры. Чтобы задать свой цвет, необходимо кликнуть правой кнопкой мыши на одном из кружочков (удерживая  клавишу &quot;Shift&quot; можно сразу присвоить текущий цвет).</source>
        <translation>You can also pick colours from your own palette. To make a colour of your own, right-click one of the circles (hold &quot;Shift&quot; to give it the current colour at once).</translation>
    </message>
    <message>
        <source>В открывшемся окне можно бегунками регулировать уровень компонентов цвета (с помощью кнопки &quot;Shift&quot; можно перемещать сразу все бегунки).</source>
        <translation>In the window that opens, the sliders set how much red, green and blue the colour has (hold &quot;Shift&quot; to move all the sliders together).</translation>
    </message>
    <message>
        <source>Вы можете копировать цвет методом переноса, то есть, нажав клавишу &quot;Ctrl&quot; и левую кнопку мыши, и, не отпуская их, переместите курсор в требуемую область для закраски копируемым цветом, затем отпустите палец с кнопки.</source>
        <translation>You can carry a colour from one area to another: hold &quot;Ctrl&quot; and press the left mouse button on the colour, move the pointer to the area to colour without letting go, then release the button.</translation>
    </message>
    <message>
        <source>Если удерживать клавишу &quot;Ctrl&quot; и кликнуть правой кнопкой мыши по рисунку, то текущий цвет сменится на тот, что был под курсором (если нет масштабирования, то можно просто кликнуть правой кнопкой мыши).</source>
        <translation>Hold &quot;Ctrl&quot; and right-click the picture to take the colour under the pointer as the current colour (when the picture is not zoomed, a right click alone does it).</translation>
    </message>
    <message>
        <source>Колёсиком мыши можно переключать масштаб в 2 раза (до 16 - если удерживать клавишу &quot;Ctrl&quot;).</source>
        <translation>The mouse wheel zooms the picture in to twice its size and back out (up to 16 times while you hold &quot;Ctrl&quot;).</translation>
    </message>
    <message>
        <source>При масштабировании можно двигать рисунок: нажмите правую кнопку мыши и, не отпуская ее, переместите курсор.</source>
        <translation>When the picture is zoomed, you can move it: press the right mouse button and move the pointer without letting go.</translation>
    </message>
    <message>
        <source>Режим &quot;Карандаш&quot; предназначен для незначительной правки изображений.</source>
        <translation>Pencil mode is for small corrections to the lines of a picture.</translation>
    </message>
    <message>
        <source>Быстрое переключение в этот режим и из него производится при удержании клавиши &quot;Alt&quot; и нажатии правой кнопки мыши.</source>
        <translation>Hold &quot;Alt&quot; and press the right mouse button to switch this mode on or off quickly.</translation>
    </message>
    <message>
        <source>Удержание клавиши &quot;Shift&quot; в режиме &quot;Карандаш&quot; позволяет стирать изображение.</source>
        <translation>In pencil mode, hold &quot;Shift&quot; to erase.</translation>
    </message>
    <message>
        <source>Удержание клавиши &quot;Alt&quot; в режиме &quot;Карандаш&quot; позволяет рисовать линии.</source>
        <translation>In pencil mode, hold &quot;Alt&quot; to draw straight lines.</translation>
    </message>
    <message>
        <source>Все открываемые Вами файлы автоматически сохраняются в папке с вашим именем.</source>
        <translation>Every picture you open is saved automatically in the folder with your name.</translation>
    </message>
    <message>
        <source>С помощью кнопок стрелок вы можете переходить только по файлам, имена которых содержатся в папке &quot;Img&quot;.</source>
        <translation>The arrow buttons step only through the pictures in the &quot;Img&quot; folder.</translation>
    </message>
    <message>
        <source>Нажатие пункта меню &quot;Файл&quot; с удержанием клавиши &quot;Shift&quot; открывает скрытые опции меню &quot;Очистить изображение&quot; и &quot;Преобразовать все цвета в чёрные&quot;.</source>
        <translation>Click the &quot;File&quot; menu while holding &quot;Shift&quot; to see its hidden items &quot;Clear the picture&quot; and &quot;Turn all colours black&quot;.</translation>
    </message>
    <message>
        <source>После очистки изображения остаются только белые и черные цвета.</source>
        <translation>Clearing the picture leaves only white and black.</translation>
    </message>
    <message>
        <source>Пункт меню &quot;Файл&quot; - &quot;Добавить картинку...&quot; делает из найденной раскраски (картинки, рисунка SVG или страницы документа PDF) чистый шаблон в папке &quot;Img&quot;: рядом с картинкой видно, какие области закрасятся одним кликом, а ползунками задаются порог и ширина закрываемых разрывов в линиях.</source>
        <translation>&quot;File&quot; - &quot;Add a picture...&quot; turns a colouring page you found (a picture, an SVG drawing or a page of a PDF document) into a clean template in the &quot;Img&quot; folder: beside the page you see which areas one click will fill, and the sliders set the threshold and the width of the gaps in the lines to close.</translation>
    </message>
    <message>
        <source>Пункт меню &quot;Файл&quot; - &quot;Печать...&quot; (Ctrl+P) печатает рисунок таким, каким он раскрашен сейчас.</source>
        <translation>&quot;File&quot; - &quot;Print...&quot; (Ctrl+P) prints the picture as it is coloured now.</translation>
    </message>
    <message>
        <source>Справка</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>в папке программы</source>
        <translation>in the program folder</translation>
    </message>
    <message>
        <source>в папке программы &quot;%1&quot;</source>
        <translation>in the program folder &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Все картинки хранятся %1: в папке &quot;Img&quot; лежат картинки для раскраски и настройки, в папке &quot;Img/Help&quot; - раскрашенные образцы для подсказки, а у каждого ребёнка рядом с &quot;Img&quot; есть своя папка с его именем, куда сохраняются его раскрашенные картинки.</source>
        <translation>All pictures are kept %1: the folder &quot;Img&quot; holds the pictures to colour and the settings, the folder &quot;Img/Help&quot; the coloured samples, and beside &quot;Img&quot; each child has a folder of their own, named after them, where their coloured pictures are saved.</translation>
    </message>
    <message>
        <source>Клавиши: F1 - справка, F2 - подсказка по закраске, Ctrl+Z - отменить, Ctrl+X (или Ctrl+Y, Ctrl+Shift+Z) - повторить, Ctrl+M - заблокировать или разблокировать меню (пока меню заблокировано, F1 и F2 не действуют, а отменять и повторять можно). На весь экран игру разворачивает пункт меню &quot;Параметры&quot; - &quot;Скрыть панель задач и игра на весь экран&quot;.</source>
        <translation>Keys: F1 - help, F2 - the colouring sample, Ctrl+Z - undo, Ctrl+X (or Ctrl+Y, Ctrl+Shift+Z) - redo, Ctrl+M - lock or unlock the menu (while the menu is locked, F1 and F2 do nothing, but undo and redo still work). &quot;Options&quot; - &quot;Hide the taskbar and play full screen&quot; fills the whole screen with the game.</translation>
    </message>
</context>
<context>
    <name>kol::IniFile</name>
    <message>
        <source>Значение ключа %1 не записано в файл настроек: в нём есть перевод строки</source>
        <translation>The value of the key %1 was not written to the settings file: it contains a line break</translation>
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
        <translation>the %1 x %2 picture is too large for a progressive JPEG file: reading it would take more than %3 MB of memory</translation>
    </message>
    <message>
        <source>в JPEG нельзя записать рисунок шире или выше %1 точек</source>
        <translation>a JPEG cannot hold a picture wider or taller than %1 pixels</translation>
    </message>
</context>
<context>
    <name>kol::MainWindow</name>
    <message>
        <source>Мои картинки</source>
        <translation>My pictures</translation>
    </message>
    <message>
        <source>Мои картинки...</source>
        <translation>My pictures...</translation>
    </message>
    <message>
        <source>Толщина</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>Можно кликнуть для выключения режима</source>
        <translation>Click to leave this mode</translation>
    </message>
    <message>
        <source>Предыдущий файл</source>
        <translation>Previous picture</translation>
    </message>
    <message>
        <source>Следующий файл</source>
        <translation>Next picture</translation>
    </message>
    <message>
        <source>Имя:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Карандаш</source>
        <translation>Pencil</translation>
    </message>
    <message>
        <source>Резинка</source>
        <translation>Eraser</translation>
    </message>
    <message>
        <source>Уменьшить</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>Увеличить</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>Открыть...</source>
        <translation>Open...</translation>
    </message>
    <message>
        <source>Добавить картинку...</source>
        <translation>Add a picture...</translation>
    </message>
    <message>
        <source>Сохранить</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Сохранить как...</source>
        <translation>Save as...</translation>
    </message>
    <message>
        <source>Печать...</source>
        <translation>Print...</translation>
    </message>
    <message>
        <source>Загрузить не раскрашенным</source>
        <translation>Reload uncoloured</translation>
    </message>
    <message>
        <source>Очистить изображение</source>
        <translation>Clear the picture</translation>
    </message>
    <message>
        <source>Преобразовать всё цвета в черные</source>
        <translation>Turn all colours black</translation>
    </message>
    <message>
        <source>Выход</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Отменить</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Повторить</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>Режим &quot;Карандаш&quot;</source>
        <translation>Pencil mode</translation>
    </message>
    <message>
        <source>Скрыть панель задач и игра на весь экран</source>
        <translation>Hide the taskbar and play full screen</translation>
    </message>
    <message>
        <source>Блокировать или разблокировать меню</source>
        <translation>Lock or unlock the menu</translation>
    </message>
    <message>
        <source>Показать или скрыть подсказку по закраске</source>
        <translation>Show or hide the colouring sample</translation>
    </message>
    <message>
        <source>Справка...</source>
        <translation>Help...</translation>
    </message>
    <message>
        <source>О программе...</source>
        <translation>About Kolorashka...</translation>
    </message>
    <message>
        <source>&amp;Файл</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>- НИЖЕ ВЫ ВИДИТЕ СКРЫТЫЕ ОПЦИИ МЕНЮ -</source>
        <translation>- BELOW ARE THE HIDDEN MENU ITEMS -</translation>
    </message>
    <message>
        <source>История</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Параметры</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Подсказывать цвет </source>
        <translation>Show the colour at the pointer </translation>
    </message>
    <message>
        <source>Для разблокирования меню нажмите Ctrl+M</source>
        <translation>Press Ctrl+M to unlock the menu</translation>
    </message>
    <message>
        <source>Справка</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Печать</source>
        <translation>Print</translation>
    </message>
</context>
<context>
    <name>kol::NameChoiceMenu</name>
    <message>
        <source>Новое имя...</source>
        <translation>New name...</translation>
    </message>
</context>
<context>
    <name>kol::OneProgramPerFolder</name>
    <message>
        <source>Колорашка уже открыта с папкой «%1», но её окно не отвечает. Закройте его и запустите программу снова.</source>
        <translation>Kolorashka is already open with the folder “%1”, but its window is not responding. Close it and start the program again.</translation>
    </message>
</context>
<context>
    <name>kol::PageChoiceDialog</name>
    <message>
        <source>Выберите страницу</source>
        <translation>Choose a page</translation>
    </message>
    <message>
        <source>Выбрать</source>
        <translation>Choose</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Страниц в документе: %1. Какую из них сделать картинкой для раскраски?</source>
        <translation>The document has %1 pages. Which one should become a picture to colour?</translation>
    </message>
</context>
<context>
    <name>kol::PageImportDialog</name>
    <message>
        <source>%1 пикс.</source>
        <translation>%1 px</translation>
    </message>
    <message>
        <source>%1 мм</source>
        <translation>%1 mm</translation>
    </message>
    <message>
        <source>Добавить картинку: %1</source>
        <translation>Add a picture: %1</translation>
    </message>
    <message>
        <source>Добавить</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Картинка</source>
        <translation>Picture</translation>
    </message>
    <message>
        <source>Шаблон: каждая область своим цветом</source>
        <translation>Template: each area in a colour of its own</translation>
    </message>
    <message>
        <source>Порог (насколько светлые линии считать):</source>
        <translation>Threshold (how light a line may be):</translation>
    </message>
    <message>
        <source>Закрывать разрывы в линиях шириной до:</source>
        <translation>Close gaps in the lines up to:</translation>
    </message>
    <message>
        <source>Подождите, шаблон готовится...</source>
        <translation>Please wait, the template is being made...</translation>
    </message>
    <message>
        <source>Часть картинки стала сплошной чёрной: передвиньте ползунок порога влево.</source>
        <translation>Part of the picture turned solid black: move the threshold slider to the left.</translation>
    </message>
    <message>
        <source>Если две области одного цвета, между ними есть разрыв: передвиньте ползунок разрывов вправо.</source>
        <translation>If two areas have the same colour, there is a gap between them: move the gap slider to the right.</translation>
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
        <translation>the %1 x %2 picture is too large: reading it would take more than %3 MB of memory</translation>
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
        <translation>the PDF document is damaged, or it is not a PDF</translation>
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
    <name>kol::PageThumbnails</name>
    <message>
        <source>Страница %1</source>
        <translation>Page %1</translation>
    </message>
</context>
<context>
    <name>kol::PaletteCircle</name>
    <message>
        <source>Кликнуть правой кнопкой для выбора палитры</source>
        <translation>Right-click to choose a colour of your own</translation>
    </message>
</context>
<context>
    <name>kol::PaletteDialog</name>
    <message>
        <source>Уровень красного</source>
        <translation>Amount of red</translation>
    </message>
    <message>
        <source>Уровень зелёного</source>
        <translation>Amount of green</translation>
    </message>
    <message>
        <source>Уровень синего</source>
        <translation>Amount of blue</translation>
    </message>
    <message>
        <source>Моя палитра</source>
        <translation>My palette</translation>
    </message>
    <message>
        <source>Выбрать цвет</source>
        <translation>Pick a colour</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>ОК</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>kol::PalettePanel</name>
    <message>
        <source>Красный  (Каждый)</source>
        <translation>Red  (Richard)</translation>
    </message>
    <message>
        <source>Оранжевый  (Охотник)</source>
        <translation>Orange  (Of)</translation>
    </message>
    <message>
        <source>Жёлтый  (Желает)</source>
        <translation>Yellow  (York)</translation>
    </message>
    <message>
        <source>Зелёный  (Знать)</source>
        <translation>Green  (Gave)</translation>
    </message>
    <message>
        <source>Голубой  (Где)</source>
        <translation>Blue  (Battle)</translation>
    </message>
    <message>
        <source>Синий  (Сидит)</source>
        <translation>Indigo  (In)</translation>
    </message>
    <message>
        <source>Фиолетовый  (Фазан)</source>
        <translation>Violet  (Vain)</translation>
    </message>
    <message>
        <source>Розовый</source>
        <translation>Pink</translation>
    </message>
    <message>
        <source>Светло-зелёный</source>
        <translation>Light green</translation>
    </message>
    <message>
        <source>Светло-голубой</source>
        <translation>Light blue</translation>
    </message>
    <message>
        <source>Аквамарин (Зеленовато-голубой)</source>
        <translation>Aquamarine (greenish blue)</translation>
    </message>
    <message>
        <source>Красный кирпич</source>
        <translation>Brick red</translation>
    </message>
    <message>
        <source>Светло-серый</source>
        <translation>Light grey</translation>
    </message>
    <message>
        <source>Серый</source>
        <translation>Grey</translation>
    </message>
    <message>
        <source>Белый</source>
        <translation>White</translation>
    </message>
    <message>
        <source>Чёрный</source>
        <translation>Black</translation>
    </message>
    <message>
        <source>Красно-оранжевый</source>
        <translation>Red-orange</translation>
    </message>
    <message>
        <source>Коричневый</source>
        <translation>Brown</translation>
    </message>
</context>
<context>
    <name>kol::PictureDialogs</name>
    <message>
        <source>Открыть</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Добавить картинку</source>
        <translation>Add a picture</translation>
    </message>
    <message>
        <source>Картинки и раскраски (%1)</source>
        <translation>Pictures and colouring pages (%1)</translation>
    </message>
    <message>
        <source>Все файлы (*)</source>
        <translation>All files (*)</translation>
    </message>
    <message>
        <source>Сохранить как</source>
        <translation>Save as</translation>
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
    <message>
        <source>ru_RU</source>
        <comment>the locale of the numbers in the texts</comment>
        <translation>en_GB</translation>
    </message>
</context>
<context>
    <name>kol::PromptPanel</name>
    <message>
        <source>Подсказка по раскраске (можно перетаскивать)</source>
        <translation>Colouring sample (you can drag it)</translation>
    </message>
    <message>
        <source>нет файла подсказки</source>
        <translation>no sample picture</translation>
    </message>
    <message>
        <source>Закрыть подсказку</source>
        <translation>Close the sample</translation>
    </message>
    <message>
        <source>Увеличить в 2 раза</source>
        <translation>Make it twice as big</translation>
    </message>
    <message>
        <source>Уменьшить в 2 раза</source>
        <translation>Make it half the size</translation>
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
        <translation>“%1” is not a whole number (the key %2 in the section [%3] of the settings file); %4 is used instead</translation>
    </message>
</context>
<context>
    <name>kol::SystemErrors</name>
    <message>
        <source>нет прав на чтение этого файла</source>
        <translation>you do not have permission to read this file</translation>
    </message>
    <message>
        <source>нет прав на запись в эту папку</source>
        <translation>you do not have permission to write to this folder</translation>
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
        <translation>the disk is read-only</translation>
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
        <translation>there is a file in the path where a folder should be</translation>
    </message>
    <message>
        <source>это папка, а не файл</source>
        <translation>this is a folder, not a file</translation>
    </message>
    <message>
        <source>с таким именем уже есть файл</source>
        <translation>a file with that name already exists</translation>
    </message>
    <message>
        <source>папка не пуста</source>
        <translation>the folder is not empty</translation>
    </message>
    <message>
        <source>в пути ссылка ведёт по кругу или стоит ссылка вместо файла</source>
        <translation>a link in the path loops back on itself, or there is a link where the file should be</translation>
    </message>
    <message>
        <source>ошибка ввода-вывода на диске</source>
        <translation>a read or write error on the disk</translation>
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
        <translation>the file is not available right now, please try again</translation>
    </message>
    <message>
        <source>устройство недоступно</source>
        <translation>the device is not available</translation>
    </message>
    <message>
        <source>этот диск не принимает такое имя файла</source>
        <translation>this disk does not accept such a file name</translation>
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
        <translation>the network drive is not available</translation>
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
    <name>kol::User</name>
    <message>
        <source>Гость</source>
        <translation>Guest</translation>
    </message>
</context>
<context>
    <name>kol::UserName</name>
    <message>
        <source>В имени не может быть управляющих знаков (перевода строки, табуляции и подобных).</source>
        <translation>A name cannot contain control characters (line breaks, tabs and the like).</translation>
    </message>
    <message>
        <source>Имя не может быть длиннее %1 знаков.</source>
        <translation>A name cannot be longer than %1 characters.</translation>
    </message>
    <message>
        <source>Имя не может содержать знаки / \ : и не может быть точкой или двумя точками.</source>
        <translation>A name cannot contain the characters / \ : and cannot be a dot or two dots.</translation>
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
