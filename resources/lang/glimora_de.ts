<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Language</name>
    <message>
        <source>Langname</source>
        <translation>Deutsch</translation>
    </message>
</context>
</TS>
