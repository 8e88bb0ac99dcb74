<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>Language</name>
    <message>
        <source>Langname</source>
        <translation>Русский</translation>
    </message>
</context>
</TS>
