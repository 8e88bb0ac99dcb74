<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Demo</name>
    <message>
        <source>Draft</source>
        <translation type="unfinished">Entwurf</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation></translation>
    </message>
    <message numerus="yes">
        <source>%n plural form(s)</source>
        <translation>
            <numerusform>%n Pluralform</numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
</TS>
