<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Probe</name>
    <message>
        <source>Both</source>
        <translation>les deux (common)</translation>
    </message>
</context>
</TS>
