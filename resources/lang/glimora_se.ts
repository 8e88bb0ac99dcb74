<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv_SE">
<context>
    <name>Language</name>
    <message>
        <source>Langname</source>
        <translation>Svenska</translation>
    </message>
</context>
</TS>
