<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Demo</name>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>%1 gespeichert</translation>
    </message>
    <message>
        <source>%L1 Joules</source>
        <translation>%1 Joule</translation>
    </message>
    <message numerus="yes">
        <source>%n finger(s)</source>
        <translation>
            <numerusform>ein Finger</numerusform>
            <numerusform>%n Finger</numerusform>
        </translation>
    </message>
</context>
</TS>
