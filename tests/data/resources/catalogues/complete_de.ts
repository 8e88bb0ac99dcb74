<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Demo</name>
    <message>
        <source>%1 of %L2 sessions</source>
        <translation>%L2 Sitzungen, davon %1</translation>
    </message>
    <message numerus="yes">
        <source>%n picture(s)</source>
        <translation>
            <numerusform>%n Bild</numerusform>
            <numerusform>%n Bilder</numerusform>
        </translation>
    </message>
    <message>
        <source>&lt;b&gt;%1:&lt;/b&gt; %2&lt;br /&gt;</source>
        <translation>&lt;b&gt;%1:&lt;/b&gt; %2&lt;br&gt;</translation>
    </message>
    <message>
        <source>Element: Fire&lt;br /&gt;Control&lt;!-- sep --&gt;It rules the &lt;i&gt;mind&lt;/i&gt;.</source>
        <translation>Element: Feuer&lt;br /&gt;Steuerung&lt;!-- sep --&gt;Es regiert den &lt;i&gt;Geist&lt;/i&gt;.</translation>
    </message>
    <message>
        <source>Stress &lt;25 is low, 100% is the mean</source>
        <translation>Stress &lt;25 ist niedrig, 100% ist der Mittelwert</translation>
    </message>
    <message>
        <source>Removed text</source>
        <translation type="vanished"></translation>
    </message>
    <message>
        <source>Old text</source>
        <translation type="obsolete"></translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>Langname</source>
        <translation>Deutsch</translation>
    </message>
</context>
<context>
    <name>QApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>Report names</name>
    <message>
        <source>pv_energy_full.html</source>
        <translation>pv_energy_full_de.html</translation>
    </message>
</context>
</TS>
