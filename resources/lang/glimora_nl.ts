<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>Language</name>
    <message>
        <source>Langname</source>
        <translation>Nederlands</translation>
    </message>
</context>
</TS>
