<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro_RO">
<context>
    <name>Language</name>
    <message>
        <source>Langname</source>
        <translation>Română</translation>
    </message>
</context>
</TS>
