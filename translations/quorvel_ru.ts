<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>ModeBadge</name>
    <message>
        <source>Quorvel · Paused</source>
        <translation>Quorvel · На паузе</translation>
    </message>
    <message>
        <source>Quorvel · %1</source>
        <translation>Quorvel · %1</translation>
    </message>
    <message>
        <source>%1 to resume</source>
        <translation>%1 для продолжения</translation>
    </message>
    <message>
        <source>%1 to pause</source>
        <translation>%1 для паузы</translation>
    </message>
    <message>
        <source>Click to resume overlay</source>
        <translation>Нажмите, чтобы возобновить наложение</translation>
    </message>
    <message>
        <source>Click to pause overlay</source>
        <translation>Нажмите, чтобы приостановить наложение</translation>
    </message>
    <message>
        <source>Spotlight</source>
        <translation>Spotlight</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Перо</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Стрелка</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Прямоугольник</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Круг</translation>
    </message>
    <message>
        <source>Highlighter</source>
        <translation>Маркер</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Ластик</translation>
    </message>
</context>
<context>
    <name>OverlayWindowManager</name>
    <message>
        <source>Overlay hidden</source>
        <translation>Наложение скрыто</translation>
    </message>
    <message>
        <source>No compositing manager is running, so the overlay would cover your displays in black. It stays hidden until one starts.</source>
        <translation>Композитный менеджер не запущен, поэтому наложение закрыло бы ваши экраны чёрным. Оно останется скрытым, пока такой менеджер не запустится.</translation>
    </message>
</context>
</TS>
