<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT">
<context>
    <name>Language</name>
    <message>
        <source>Langname</source>
        <translation>Português</translation>
    </message>
</context>
</TS>
