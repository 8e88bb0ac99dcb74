<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Report names</name>
    <message>
        <source>params.html</source>
        <translation>params_de.html</translation>
    </message>
    <message>
        <source>pv_report.html</source>
        <translation>../reports/pv_report.html</translation>
    </message>
</context>
</TS>
