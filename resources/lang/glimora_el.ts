<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el_GR">
<context>
    <name>Language</name>
    <message>
        <source>Langname</source>
        <translation>Ελληνικά</translation>
    </message>
</context>
</TS>
