<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu_HU">
<context>
    <name>Language</name>
    <message>
        <source>Langname</source>
        <translation>Magyar</translation>
    </message>
</context>
</TS>
