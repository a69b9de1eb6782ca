<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Probe</name>
    <message>
        <source>Both</source>
        <translation>beide (Programm)</translation>
    </message>
    <message>
        <source>Program only</source>
        <translation>nur Programm</translation>
    </message>
</context>
</TS>
