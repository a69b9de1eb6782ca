<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Probe</name>
    <message>
        <source>Both</source>
        <translation>beide (common)</translation>
    </message>
    <message>
        <source>Common only</source>
        <translation>nur gemeinsam</translation>
    </message>
</context>
</TS>
