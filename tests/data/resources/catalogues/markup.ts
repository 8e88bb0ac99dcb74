<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Demo</name>
    <message>
        <source>&lt;b&gt;Name&lt;/b&gt;</source>
        <translation>&lt;b&gt;Name</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;i&gt;Hint&lt;/i&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;i&gt;Hinweis&lt;/b&gt;&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Control&lt;!-- sep --&gt;Imbalances</source>
        <translation>Steuerung Ungleichgewichte</translation>
    </message>
</context>
</TS>
