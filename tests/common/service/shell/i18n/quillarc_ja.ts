<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>Probe</name>
    <message>
        <source>Both</source>
        <translation>ryouhou (program)</translation>
    </message>
    <message>
        <source>Program only</source>
        <translation>puroguramu</translation>
    </message>
</context>
</TS>
