<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sr_RS">
<context>
    <name>AddLabelDialog</name>
    <message>
        <source>Please enter label</source>
        <translation>Унесите ознаку</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Ознака</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Положај</translation>
    </message>
    <message>
        <source> hour</source>
        <translation> ч</translation>
    </message>
    <message>
        <source> minute</source>
        <translation> мин</translation>
    </message>
    <message>
        <source> second</source>
        <translation> с</translation>
    </message>
    <message>
        <source>Edit label</source>
        <translation>Уреди ознаку</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Унесите назив</translation>
    </message>
</context>
<context>
    <name>AnalysisParams</name>
    <message>
        <source>Stress</source>
        <translation>Стрес</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Енергија</translation>
    </message>
    <message>
        <source>Organs balance</source>
        <translation>Баланс органа</translation>
    </message>
    <message>
        <source>Organs disbalance, %</source>
        <translation>Дисбаланс органа, %</translation>
    </message>
    <message>
        <source>Balance left</source>
        <translation>Баланс лево</translation>
    </message>
    <message>
        <source>Balance right</source>
        <translation>Баланс десно</translation>
    </message>
    <message>
        <source>Left disbalance organs count</source>
        <translation>Број органа у дисбалансу лево</translation>
    </message>
    <message>
        <source>Right disbalance organs count</source>
        <translation>Број органа у дисбалансу десно</translation>
    </message>
    <message>
        <source>Disbalance organs count power</source>
        <translation>Снага дисбаланса по броју органа</translation>
    </message>
    <message>
        <source>Left energy domination</source>
        <translation>Превага енергије лево</translation>
    </message>
    <message>
        <source>Right energy domination</source>
        <translation>Превага енергије десно</translation>
    </message>
    <message>
        <source>Number of organs in disbalance, N</source>
        <translation>Број органа у дисбалансу, N</translation>
    </message>
    <message>
        <source>Averaged disbalance energy,</source>
        <translation>Просечна енергија дисбаланса,</translation>
    </message>
</context>
<context>
    <name>AnalysisZonesList</name>
    <message>
        <source>Low</source>
        <comment>Stress</comment>
        <translation>Низак</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Stress</comment>
        <translation>Оптималан</translation>
    </message>
    <message>
        <source>Increased</source>
        <comment>Stress</comment>
        <translation>Повишен</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Stress</comment>
        <translation>Висок</translation>
    </message>
    <message>
        <source>Very high</source>
        <comment>Stress</comment>
        <translation>Веома висок</translation>
    </message>
    <message>
        <source>Excessive</source>
        <comment>Stress</comment>
        <translation>Прекомеран</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Energy</comment>
        <translation>Ниска</translation>
    </message>
    <message>
        <source>Lowered</source>
        <comment>Energy</comment>
        <translation>Снижена</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Energy</comment>
        <translation>Оптимална</translation>
    </message>
    <message>
        <source>Heightened</source>
        <comment>Energy</comment>
        <translation>Повишена</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Energy</comment>
        <translation>Висока</translation>
    </message>
    <message>
        <source>Very low</source>
        <comment>Balance</comment>
        <translation>Веома низак</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Balance</comment>
        <translation>Низак</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Balance</comment>
        <translation>Оптималан</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Balance</comment>
        <translation>Висок</translation>
    </message>
    <message>
        <source>High dominance of left hand</source>
        <translation>Изражена превага леве руке</translation>
    </message>
    <message>
        <source>Medium</source>
        <comment>Balance</comment>
        <translation>Средњи</translation>
    </message>
    <message>
        <source>Medium dominance of left hand</source>
        <translation>Умерена превага леве руке</translation>
    </message>
    <message>
        <source>Medium dominance of right hand</source>
        <translation>Умерена превага десне руке</translation>
    </message>
    <message>
        <source>High dominance of right hand</source>
        <translation>Изражена превага десне руке</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Number of organs in disbalance</comment>
        <translation>Висок</translation>
    </message>
    <message>
        <source>Medium</source>
        <comment>Number of organs in disbalance</comment>
        <translation>Средњи</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Number of organs in disbalance</comment>
        <translation>Оптималан</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Disbalance energy</comment>
        <translation>Висока</translation>
    </message>
    <message>
        <source>Medium</source>
        <comment>Disbalance energy</comment>
        <translation>Средња</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Disbalance energy</comment>
        <translation>Оптимална</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Доше</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Doshas</comment>
        <translation>Ниска</translation>
    </message>
    <message>
        <source>Lowered</source>
        <comment>Doshas</comment>
        <translation>Снижена</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Doshas</comment>
        <translation>Оптимална</translation>
    </message>
    <message>
        <source>Heightened</source>
        <comment>Doshas</comment>
        <translation>Повишена</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Doshas</comment>
        <translation>Висока</translation>
    </message>
</context>
<context>
    <name>AppConfig</name>
    <message>
        <source>Can&apos;t write the settings file %1: %2</source>
        <translation>Није могуће уписати датотеку подешавања %1: %2</translation>
    </message>
    <message>
        <source>the text came out incomplete; the disk may be full</source>
        <translation>уписани текст је непотпун; диск је можда пун</translation>
    </message>
</context>
<context>
    <name>AppEngine</name>
    <message>
        <source>Show debug information</source>
        <translation>Прикажи информације за отклањање грешака</translation>
    </message>
    <message>
        <source>Session document to open</source>
        <translation>Документ сесије за отварање</translation>
    </message>
    <message>
        <source>DD</source>
        <translation>ДД</translation>
    </message>
    <message>
        <source>MM</source>
        <translation>ММ</translation>
    </message>
    <message>
        <source>YYYY</source>
        <translation>ГГГГ</translation>
    </message>
    <message>
        <source>The data folder %1 can&apos;t be written. Settings, the log, the caches and the remembered login are not kept; the program goes on without them.</source>
        <translation>У фасциклу са подацима %1 није могуће уписивати. Подешавања, дневник, кеш и запамћена пријава се не чувају; програм наставља рад без њих.</translation>
    </message>
</context>
<context>
    <name>AppEngineWidgets</name>
    <message>
        <source>Settings</source>
        <translation>Подешавања</translation>
    </message>
    <message>
        <source>Your changes apply until the program ends. They are saved with the next change or when the program closes, once the file can be written.</source>
        <translation>Ваше измене важе до завршетка програма. Биће сачуване при следећој измени или при затварању програма, чим датотека буде могла да се упише.</translation>
    </message>
</context>
<context>
    <name>AuraDetailsWidget</name>
    <message>
        <source>Energy View Details</source>
        <translation>Детаљи енергетских пројекција</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Површина</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Енергија</translation>
    </message>
    <message>
        <source>Average glow intensity</source>
        <translation>Просечан интензитет сјаја</translation>
    </message>
    <message>
        <source>Hover over each energy view image to select an organ or system to view.</source>
        <translation>Пређите мишем преко слике енергетске пројекције да бисте изабрали орган или систем.</translation>
    </message>
</context>
<context>
    <name>AuraWidgetPrivate</name>
    <message>
        <source>Left</source>
        <translation>Лево</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Спреда</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Десно</translation>
    </message>
</context>
<context>
    <name>BAWindow</name>
    <message>
        <source>Energy</source>
        <translation>Енергија</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Сачувај као слику</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Упореди</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Чакре</translation>
    </message>
    <message>
        <source>See balanced view</source>
        <translation>Прикажи уравнотежени приказ</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Опис</translation>
    </message>
    <message>
        <source>Energy field</source>
        <translation>Енергетско поље</translation>
    </message>
    <message>
        <source>Hover over each Chakra to see description</source>
        <translation>Пређите мишем преко чакре да бисте видели опис</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>Пре</translation>
    </message>
    <message>
        <source>Before - %1</source>
        <translation>Пре - %1</translation>
    </message>
    <message>
        <source>After - %1</source>
        <translation>После - %1</translation>
    </message>
    <message>
        <source>Save energy field</source>
        <translation>Сачувај енергетско поље</translation>
    </message>
    <message>
        <source>(energy field)</source>
        <translation>(енергетско поље)</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG датотеке (*.png)</translation>
    </message>
    <message>
        <source>(chakras)</source>
        <translation>(чакре)</translation>
    </message>
    <message>
        <source>Compare chakras</source>
        <translation>Упореди чакре</translation>
    </message>
    <message>
        <source>Compare fields</source>
        <translation>Упореди поља</translation>
    </message>
</context>
<context>
    <name>BalanceWidget</name>
    <message>
        <source>All systems</source>
        <translation>Сви системи</translation>
    </message>
</context>
<context>
    <name>BiorhythmsForm</name>
    <message>
        <source>Physical cycle</source>
        <translation>Физички циклус</translation>
    </message>
    <message>
        <source>Emotional cycle</source>
        <translation>Емоционални циклус</translation>
    </message>
    <message>
        <source>Intellectual cycle</source>
        <translation>Интелектуални циклус</translation>
    </message>
    <message>
        <source>Biorhythms</source>
        <translation>Биоритмови</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Датум рођења</translation>
    </message>
    <message>
        <source>Show from</source>
        <translation>Прикажи од</translation>
    </message>
    <message>
        <source>to</source>
        <translation>до</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Затвори</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Дан</translation>
    </message>
</context>
<context>
    <name>CalcScriptWindow</name>
    <message>
        <source>Script editor</source>
        <translation>Уређивач скрипти</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Излаз</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Изворни код</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Претрага</translation>
    </message>
    <message>
        <source>Type to search parameter...</source>
        <translation>Унесите назив параметра за претрагу...</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>Трака алатки</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Ново</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Отвори</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сачувај</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Покрени</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Исеци</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копирај</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Налепи</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Опозови</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Понови</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Сачувај као</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Помоћ</translation>
    </message>
    <message>
        <source>Run all</source>
        <translation>Покрени све</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Заустави</translation>
    </message>
    <message>
        <source>Scripts (*.js)</source>
        <translation>Скрипте (*.js)</translation>
    </message>
    <message>
        <source>Insert</source>
        <extracomment>Tool button whose menu inserts script functions and parameters into the code</extracomment>
        <translation>Уметни</translation>
    </message>
    <message>
        <source>The session document %1 could not be read; it is left out.</source>
        <translation>Документ сесије %1 није могуће прочитати; изостављен је.</translation>
    </message>
    <message>
        <source>The output was cut after %1 lines.</source>
        <translation>Излаз је скраћен после %1 редова.</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Слика</translation>
    </message>
    <message>
        <source>%1[*] - %2</source>
        <translation>%1[*] - %2</translation>
    </message>
    <message>
        <source>The document has been modified.
Do you want to save your changes?</source>
        <translation>Документ је измењен.
Да ли желите да сачувате измене?</translation>
    </message>
    <message>
        <source>Open script</source>
        <translation>Отвори скрипту</translation>
    </message>
    <message>
        <source>Save script</source>
        <translation>Сачувај скрипту</translation>
    </message>
    <message>
        <source>Could not open &quot;%1&quot;</source>
        <translation>Није могуће отворити „%1”</translation>
    </message>
    <message>
        <source>Could not write to file &quot;%1&quot;</source>
        <translation>Није могуће уписати у датотеку „%1”</translation>
    </message>
    <message>
        <source>Script stopped: it ran longer than %1 s.</source>
        <translation>Скрипта је заустављена: извршавала се дуже од %1 с.</translation>
    </message>
    <message>
        <source>Script stopped.</source>
        <translation>Скрипта је заустављена.</translation>
    </message>
    <message>
        <source>Uncaught exception at line %1: %2</source>
        <translation>Неухваћен изузетак у реду %1: %2</translation>
    </message>
    <message>
        <source>&lt;b&gt;Results for %1&lt;/b&gt;</source>
        <translation>&lt;b&gt;Резултати за %1&lt;/b&gt;</translation>
    </message>
</context>
<context>
    <name>Calibrator</name>
    <message>
        <source>Error calculating data. Please try again.</source>
        <translation>Грешка при израчунавању података. Покушајте поново.</translation>
    </message>
    <message>
        <source>The camera did not answer in time. Please check its connection and try again.</source>
        <translation>Камера није одговорила на време. Проверите њену везу и покушајте поново.</translation>
    </message>
    <message>
        <source>Wrong position of titanium cylinder.</source>
        <translation>Погрешан положај титанијумског цилиндра.</translation>
    </message>
    <message>
        <source>Can&apos;t calibrate device.</source>
        <translation>Није могуће калибрисати уређај.</translation>
    </message>
    <message>
        <source>Calibration has failed. Please check the connection of the calibration cable and try again. If the problem persists - contact your local representative.</source>
        <translation>Калибрација није успела. Проверите везу калибрационог кабла и покушајте поново. Ако се проблем понови, обратите се локалном представнику.</translation>
    </message>
    <message>
        <source>Can&apos;t write the calibration session %1: %2</source>
        <translation>Није могуће уписати калибрационо мерење %1: %2</translation>
    </message>
</context>
<context>
    <name>CaptureSettingsDialog</name>
    <message>
        <source>Capture settings</source>
        <translation>Подешавања снимања</translation>
    </message>
    <message>
        <source>Ellipse position</source>
        <translation>Положај елипсе</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Аутоматски</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Ручно</translation>
    </message>
    <message>
        <source>Show sectors</source>
        <translation>Прикажи секторе</translation>
    </message>
    <message>
        <source>Reset ellipse position</source>
        <translation>Ресетуј положај елипсе</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Слика</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Копирај у оставу</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Сачувај као слику</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Прикажи оригиналну слику</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Енергетска палета</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Контрастна палета</translation>
    </message>
    <message>
        <source>Show contours</source>
        <translation>Прикажи контуре</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Параметри</translation>
    </message>
    <message>
        <source>Image size</source>
        <translation>Величина слике</translation>
    </message>
    <message>
        <source>Ellipse dimensions</source>
        <translation>Димензије елипсе</translation>
    </message>
    <message>
        <source>Inner circle radius</source>
        <translation>Полупречник унутрашњег круга</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Површина</translation>
    </message>
    <message>
        <source>Normalized area</source>
        <translation>Нормализована површина</translation>
    </message>
    <message>
        <source>Energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Енергија, 10&lt;sup&gt;-2&lt;/sup&gt; џула</translation>
    </message>
    <message>
        <source>Average glow intensity</source>
        <translation>Просечан интензитет сјаја</translation>
    </message>
    <message>
        <source>Inner noise</source>
        <translation>Унутрашњи шум</translation>
    </message>
    <message>
        <source>Inner noise, %</source>
        <translation>Унутрашњи шум, %</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>Дужина унутрашње контуре</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>Полупречник унутрашње контуре</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>Дужина спољне контуре</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>Полупречник спољне контуре</translation>
    </message>
    <message>
        <source>Entropy coefficient</source>
        <translation>Коефицијент ентропије</translation>
    </message>
    <message>
        <source>Form coefficient</source>
        <translation>Коефицијент облика</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Спектар</translation>
    </message>
    <message>
        <source>Spectrum parameters</source>
        <translation>Параметри спектра</translation>
    </message>
    <message>
        <source>Maximum intensity</source>
        <translation>Максимални интензитет</translation>
    </message>
    <message>
        <source>Minimum intensity:</source>
        <translation>Минимални интензитет:</translation>
    </message>
    <message>
        <source>Mean intensity:</source>
        <translation>Средњи интензитет:</translation>
    </message>
    <message>
        <source>Peak intensity:</source>
        <translation>Вршни интензитет:</translation>
    </message>
    <message>
        <source>Spectrum width:</source>
        <translation>Ширина спектра:</translation>
    </message>
    <message>
        <source>Histogram position</source>
        <translation>Положај хистограма</translation>
    </message>
    <message>
        <source>Intensity:</source>
        <translation>Интензитет:</translation>
    </message>
    <message>
        <source>Pixel count:</source>
        <translation>Број пиксела:</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>Опште</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>ID чипа</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Серијски број</translation>
    </message>
    <message>
        <source>Radius of the analysis area</source>
        <translation>Полупречник области анализе</translation>
    </message>
    <message>
        <source>Get image</source>
        <translation>Преузми слику</translation>
    </message>
    <message>
        <source>Device parameters</source>
        <translation>Параметри уређаја</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>Динамички</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Интервал</translation>
    </message>
    <message>
        <source>Record video</source>
        <translation>Снимај видео</translation>
    </message>
    <message>
        <source>Device not connected</source>
        <translation type="vanished">Уређај није повезан</translation>
    </message>
    <message>
        <source>No</source>
        <extracomment>Value of the intensity and pixel count while no histogram level is selected: none</extracomment>
        <translation type="vanished">Нема</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation type="vanished">PNG датотеке (*.png)</translation>
    </message>
</context>
<context>
    <name>CardListWidget</name>
    <message>
        <source>Card list</source>
        <translation>Листа картица</translation>
    </message>
    <message>
        <source>Type to search...</source>
        <translation>Куцајте за претрагу...</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Додај</translation>
    </message>
    <message>
        <source>Add card</source>
        <translation>Додај картицу</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Уреди</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Обриши</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Ознака</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Филтер</translation>
    </message>
    <message>
        <source>Filter by label</source>
        <translation>Филтрирај по ознаци</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Налепи</translation>
    </message>
    <message>
        <source>Paste experiment</source>
        <translation>Налепи мерење</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Све</translation>
    </message>
    <message>
        <source>No label</source>
        <translation>Без ознаке</translation>
    </message>
    <message>
        <source>Empty label</source>
        <translation>Празна ознака</translation>
    </message>
    <message>
        <source>Edit labels...</source>
        <translation>Уреди ознаке...</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Питање</translation>
    </message>
    <message>
        <source>Delete user &lt;b&gt;%1&lt;/b&gt; ?</source>
        <translation>Обрисати корисника &lt;b&gt;%1&lt;/b&gt;?</translation>
    </message>
</context>
<context>
    <name>CardsJSONModel</name>
    <message>
        <source>Name</source>
        <translation>Име</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>Пол</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Датум рођења</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Ознака</translation>
    </message>
    <message>
        <source>M</source>
        <translation>М</translation>
    </message>
    <message>
        <source>F</source>
        <translation>Ж</translation>
    </message>
</context>
<context>
    <name>ChakraInfo</name>
    <message>
        <source>Number of chakra</source>
        <translation>Број чакре</translation>
    </message>
    <message>
        <source>Name of chakra</source>
        <translation>Назив чакре</translation>
    </message>
    <message>
        <source>Name of center</source>
        <translation>Назив центра</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Боја</translation>
    </message>
    <message>
        <source>Projection onto physical level</source>
        <translation>Пројекција на физички ниво</translation>
    </message>
    <message>
        <source>Key words</source>
        <translation>Кључне речи</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>Елемент</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Енергија</translation>
    </message>
    <message>
        <source>Controlled feeling</source>
        <extracomment>Caption of the sense a chakra governs (smell, taste, sight, touch, hearing), not an emotion</extracomment>
        <translation>Чуло којим управља</translation>
    </message>
    <message>
        <source>Psychological aspects</source>
        <translation>Психолошки аспекти</translation>
    </message>
    <message>
        <source>Physical aspects</source>
        <translation>Физички аспекти</translation>
    </message>
    <message>
        <source>Functional manifestations</source>
        <translation>Функционалне манифестације</translation>
    </message>
    <message>
        <source>An effect from working with chakra</source>
        <translation>Ефекат рада са чакром</translation>
    </message>
    <message>
        <source>Alternative color</source>
        <translation>Алтернативна боја</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Поравнање</translation>
    </message>
</context>
<context>
    <name>ChakraInformation</name>
    <message>
        <source>Muladhara</source>
        <translation>Муладхара</translation>
    </message>
    <message>
        <source>red</source>
        <translation>црвена</translation>
    </message>
    <message>
        <source>Spine ending between anus and genitals, perineum area</source>
        <translation>Крај кичме између ануса и гениталија, предео међице</translation>
    </message>
    <message>
        <source>vital force, power, stamina</source>
        <translation>животна снага, моћ, издржљивост</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>Земља</translation>
    </message>
    <message>
        <source>energy of Earth</source>
        <translation>енергија Земље</translation>
    </message>
    <message>
        <source>sense of smell</source>
        <translation>чуло мириса</translation>
    </message>
    <message>
        <source>safety, prudence, patience</source>
        <translation>сигурност, разборитост, стрпљење</translation>
    </message>
    <message>
        <source>adrenal gland, skeleton, backbone</source>
        <translation>надбубрежне жлезде, скелет, кичма</translation>
    </message>
    <message>
        <source>movement functions, endurance</source>
        <translation>моторичке функције, издржљивост</translation>
    </message>
    <message>
        <source>strengthening of the immunity</source>
        <translation>јачање имунитета</translation>
    </message>
    <message>
        <source>reproductive systems, pelvis area</source>
        <translation>репродуктивни систем, карлична област</translation>
    </message>
    <message>
        <source>Svadhisthana</source>
        <translation>Свадхиштана</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>наранџаста</translation>
    </message>
    <message>
        <source>4-6 cm below the navel, at pubic bone level</source>
        <translation>4–6 cm испод пупка, у висини стидне кости</translation>
    </message>
    <message>
        <source>attractiveness, material creativity</source>
        <translation>привлачност, материјално стваралаштво</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>Вода</translation>
    </message>
    <message>
        <source>energy of life</source>
        <translation>животна енергија</translation>
    </message>
    <message>
        <source>taste</source>
        <translation>укус</translation>
    </message>
    <message>
        <source>passion, self-appraisal, fear</source>
        <translation>страст, самопроцена, страх</translation>
    </message>
    <message>
        <source>digestive apparatus, bowels</source>
        <translation>органи за варење, црева</translation>
    </message>
    <message>
        <source>sexual power, will of destruction</source>
        <translation>сексуална снага, воља за уништењем</translation>
    </message>
    <message>
        <source>spiritual growth</source>
        <translation>духовни раст</translation>
    </message>
    <message>
        <source>adrenal gland, bones, teeth, nails</source>
        <translation>надбубрежне жлезде, кости, зуби, нокти</translation>
    </message>
    <message>
        <source>Manipura</source>
        <translation>Манипура</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>жута</translation>
    </message>
    <message>
        <source>5-7 cm above the navel, solar plexus</source>
        <translation>5–7 cm изнад пупка, соларни плексус</translation>
    </message>
    <message>
        <source>will, persistence, power, resolution</source>
        <translation>воља, истрајност, снага, одлучност</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>Ватра</translation>
    </message>
    <message>
        <source>morality</source>
        <translation>моралност</translation>
    </message>
    <message>
        <source>vision</source>
        <translation>вид</translation>
    </message>
    <message>
        <source>self-expression, self-affirmation</source>
        <translation>самоизражавање, самопотврђивање</translation>
    </message>
    <message>
        <source>stomach, pancreas, excretory glands</source>
        <translation>желудац, гуштерача, егзокрине жлезде</translation>
    </message>
    <message>
        <source>coordination of movements</source>
        <translation>координација покрета</translation>
    </message>
    <message>
        <source>enhancement of viability</source>
        <translation>јачање виталности</translation>
    </message>
    <message>
        <source>pancreas, liver, digestive system</source>
        <translation>гуштерача, јетра, систем органа за варење</translation>
    </message>
    <message>
        <source>Anahata</source>
        <translation>Анахата</translation>
    </message>
    <message>
        <source>green</source>
        <translation>зелена</translation>
    </message>
    <message>
        <source>thorax centre</source>
        <translation>центар грудног коша</translation>
    </message>
    <message>
        <source>love, kindness, compassion, harmony</source>
        <translation>љубав, доброта, саосећање, хармонија</translation>
    </message>
    <message>
        <source>Air</source>
        <translation>Ваздух</translation>
    </message>
    <message>
        <source>love</source>
        <translation>љубав</translation>
    </message>
    <message>
        <source>tactile organs</source>
        <translation>органи додира</translation>
    </message>
    <message>
        <source>obligation, responsibility, empathy</source>
        <translation>обавеза, одговорност, емпатија</translation>
    </message>
    <message>
        <source>cardiovascular system, circulation of the blood</source>
        <translation>кардиоваскуларни систем, крвоток</translation>
    </message>
    <message>
        <source>love to oneself and others</source>
        <translation>љубав према себи и другима</translation>
    </message>
    <message>
        <source>feelings and emotions control</source>
        <translation>контрола осећања и емоција</translation>
    </message>
    <message>
        <source>Vishuddha</source>
        <translation>Вишуда</translation>
    </message>
    <message>
        <source>azure</source>
        <translation>азурна</translation>
    </message>
    <message>
        <source>base of neck, thymus</source>
        <translation>основа врата, тимус</translation>
    </message>
    <message>
        <source>creativity, harmony, composure, self-actualization</source>
        <translation>стваралаштво, хармонија, сталоженост, самоостварење</translation>
    </message>
    <message>
        <source>Ether</source>
        <translation>Етар</translation>
    </message>
    <message>
        <source>creativity</source>
        <translation>стваралаштво</translation>
    </message>
    <message>
        <source>hearing</source>
        <translation>слух</translation>
    </message>
    <message>
        <source>emotion, inspiration, creation</source>
        <translation>емоције, надахнуће, стваралаштво</translation>
    </message>
    <message>
        <source>spinal cord, throat, neck</source>
        <translation>кичмена мождина, грло, врат</translation>
    </message>
    <message>
        <source>breathing, sigh and utterance of sound</source>
        <translation>дисање, уздах и изговарање звука</translation>
    </message>
    <message>
        <source>calmness, purity, clearness</source>
        <translation>смиреност, чистота, јасноћа</translation>
    </message>
    <message>
        <source>thyroid, neck, throat, voice</source>
        <translation>штитна жлезда, врат, грло, глас</translation>
    </message>
    <message>
        <source>Ajna</source>
        <translation>Аџна</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>плава</translation>
    </message>
    <message>
        <source>the centre of brain, epiphysis</source>
        <translation>центар мозга, епифиза</translation>
    </message>
    <message>
        <source>wisdom, will</source>
        <translation>мудрост, воља</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Светлост</translation>
    </message>
    <message>
        <source>mind, intuition</source>
        <translation>ум, интуиција</translation>
    </message>
    <message>
        <source>intuition</source>
        <translation>интуиција</translation>
    </message>
    <message>
        <source>reason, will, intellect, logic</source>
        <translation>разум, воља, интелект, логика</translation>
    </message>
    <message>
        <source>brain, hypophysis, hypothalamus</source>
        <translation>мозак, хипофиза, хипоталамус</translation>
    </message>
    <message>
        <source>ability to create visions</source>
        <translation>способност стварања визија</translation>
    </message>
    <message>
        <source>understanding the essence of things</source>
        <translation>разумевање суштине ствари</translation>
    </message>
    <message>
        <source>pituitary and Pineal glands</source>
        <translation>хипофиза и епифиза</translation>
    </message>
    <message>
        <source>Sahasrara</source>
        <translation>Сахасрара</translation>
    </message>
    <message>
        <source>violet</source>
        <translation>љубичаста</translation>
    </message>
    <message>
        <source>top of the head, vertex</source>
        <translation>теме главе</translation>
    </message>
    <message>
        <source>cosmic perception, super consciousness, unity</source>
        <translation>космичка перцепција, надсвест, јединство</translation>
    </message>
    <message>
        <source>will, consciousness, creativity</source>
        <translation>воља, свест, стваралаштво</translation>
    </message>
    <message>
        <source>collective mind</source>
        <translation>колективни ум</translation>
    </message>
    <message>
        <source>spirituality, wisdom, enlightenment</source>
        <translation>духовност, мудрост, просветљење</translation>
    </message>
    <message>
        <source>brain, pineal gland, skin</source>
        <translation>мозак, епифиза, кожа</translation>
    </message>
    <message>
        <source>superior abstract and philosophical thinking</source>
        <translation>више апстрактно и филозофско мишљење</translation>
    </message>
    <message>
        <source>acquisition of abilities to super-consciousness</source>
        <translation>стицање способности надсвести</translation>
    </message>
    <message>
        <source>hypothalamus, cerebrum, right brain hemisphere</source>
        <translation>хипоталамус, велики мозак, десна мождана хемисфера</translation>
    </message>
    <message>
        <source>Nervous system center %1</source>
        <translation>Нервни центар %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Autonomic Nervous System Centers ANS Centers&lt;/b&gt;&lt;br&gt;&lt;span&gt;&amp;nbsp;&lt;/span&gt;&lt;br&gt;1. &lt;b&gt;Organs and Systems under control:&lt;/b&gt; reproductive systems, pelvis area, legs, large intestine, kidneys, bladder.&lt;br&gt;&lt;b&gt;Psychological aspects:&lt;/b&gt; safety, survival, stability, patience, material needs.&lt;br&gt;2. &lt;b&gt;Organs and Systems under control:&lt;/b&gt; adrenal gland, bones, teeth, nails, small intestine, lower back.&lt;br&gt;&lt;b&gt;Psychological aspects:&lt;/b&gt; passion, self-appraisal, fear, sexuality, relations with others.&lt;br&gt;3. &lt;b&gt;Organs and Systems under control:&lt;/b&gt; pancreas, liver, digestive system, stomach, gallbladder, spleen.&lt;br&gt;&lt;b&gt;Psychological aspects:&lt;/b&gt; self-expression, self-affirmation, will, personal power.&lt;br&gt;4. &lt;b&gt;Organs and Systems under control:&lt;/b&gt; cardiovascular system, circulation of the blood, lungs, thymus, arms.&lt;br&gt;&lt;b&gt;Physical aspects:&lt;/b&gt; heart rhythm, blood pressure, breathing.&lt;br&gt;5. &lt;b&gt;Organs and Systems under control:&lt;/b&gt; thyroid, neck, throat, voice, upper respiratory tract.&lt;br&gt;&lt;b&gt;Psychological aspects:&lt;/b&gt; emotion, inspiration, creation, communication.&lt;br&gt;6. &lt;b&gt;Organs and Systems under control:&lt;/b&gt; pituitary and pineal glands, eyes, ears, nose.&lt;br&gt;&lt;b&gt;Psychological aspects:&lt;/b&gt; reason, will, intellect, logic, intuition.&lt;br&gt;7. &lt;b&gt;Organs and Systems under control:&lt;/b&gt; hypothalamus, cerebrum, right brain hemisphere, central nervous system.&lt;br&gt;&lt;b&gt;Psychological aspects:&lt;/b&gt; spirituality, wisdom, integrity of the personality.</source>
        <translation>&lt;b&gt;Центри аутономног нервног система (центри АНС)&lt;/b&gt;&lt;br&gt;&lt;span&gt;&amp;nbsp;&lt;/span&gt;&lt;br&gt;1. &lt;b&gt;Органи и системи под контролом:&lt;/b&gt; репродуктивни систем, карлична област, ноге, дебело црево, бубрези, мокраћна бешика.&lt;br&gt;&lt;b&gt;Психолошки аспекти:&lt;/b&gt; сигурност, опстанак, стабилност, стрпљење, материјалне потребе.&lt;br&gt;2. &lt;b&gt;Органи и системи под контролом:&lt;/b&gt; надбубрежне жлезде, кости, зуби, нокти, танко црево, доњи део леђа.&lt;br&gt;&lt;b&gt;Психолошки аспекти:&lt;/b&gt; страст, самопроцена, страх, сексуалност, односи са другима.&lt;br&gt;3. &lt;b&gt;Органи и системи под контролом:&lt;/b&gt; гуштерача, јетра, систем органа за варење, желудац, жучна кеса, слезина.&lt;br&gt;&lt;b&gt;Психолошки аспекти:&lt;/b&gt; самоизражавање, самопотврђивање, воља, лична моћ.&lt;br&gt;4. &lt;b&gt;Органи и системи под контролом:&lt;/b&gt; кардиоваскуларни систем, крвоток, плућа, тимус, руке.&lt;br&gt;&lt;b&gt;Физички аспекти:&lt;/b&gt; срчани ритам, крвни притисак, дисање.&lt;br&gt;5. &lt;b&gt;Органи и системи под контролом:&lt;/b&gt; штитна жлезда, врат, грло, глас, горњи дисајни путеви.&lt;br&gt;&lt;b&gt;Психолошки аспекти:&lt;/b&gt; емоције, надахнуће, стваралаштво, комуникација.&lt;br&gt;6. &lt;b&gt;Органи и системи под контролом:&lt;/b&gt; хипофиза и епифиза, очи, уши, нос.&lt;br&gt;&lt;b&gt;Психолошки аспекти:&lt;/b&gt; разум, воља, интелект, логика, интуиција.&lt;br&gt;7. &lt;b&gt;Органи и системи под контролом:&lt;/b&gt; хипоталамус, велики мозак, десна мождана хемисфера, централни нервни систем.&lt;br&gt;&lt;b&gt;Психолошки аспекти:&lt;/b&gt; духовност, мудрост, целовитост личности.</translation>
    </message>
    <message>
        <source>Psychosomatic approach. Connection of energetic state of organs with psychological state.&lt;br&gt;The size of a centre on the chart shows its energy; the balance between its left and right parts shows how evenly that energy is spent.&lt;br&gt;The corridors of the chart: grey or green - norm; yellow - average deviation; red - high deviation.&lt;br&gt;The left side reflects social life (extraversion), the right side private life (introversion).&lt;br&gt;&lt;span&gt;&amp;nbsp;&lt;/span&gt;&lt;br&gt;&lt;font color=&quot;#d31145&quot;&gt;Chakra 1 - Red&lt;/font&gt;&lt;br&gt;Extreme introversion: fear of the future, insecurity.&lt;br&gt;Extreme extraversion: greed, striving for material security.&lt;br&gt;&lt;font color=&quot;#e87d1d&quot;&gt;Chakra 2 - Orange&lt;/font&gt;&lt;br&gt;Extreme introversion: guilt, low self-appraisal.&lt;br&gt;Extreme extraversion: dependence on pleasure and on others&apos; approval.&lt;br&gt;&lt;font color=&quot;#fff353&quot;&gt;Chakra 3 - Yellow&lt;/font&gt;&lt;br&gt;Extreme introversion: self-doubt, lack of will.&lt;br&gt;Extreme extraversion: striving for power and control.&lt;br&gt;&lt;font color=&quot;#00a14b&quot;&gt;Chakra 4 - Green&lt;/font&gt;&lt;br&gt;Extreme introversion: loneliness, closed feelings.&lt;br&gt;Extreme extraversion: self-sacrifice, dependence on relations.&lt;br&gt;&lt;font color=&quot;#0096d6&quot;&gt;Chakra 5 - Light blue&lt;/font&gt;&lt;br&gt;Extreme introversion: difficulty in expressing oneself.&lt;br&gt;Extreme extraversion: talkativeness, imposing one&apos;s opinion.&lt;br&gt;&lt;font color=&quot;#004693&quot;&gt;Chakra 6 - Blue&lt;/font&gt;&lt;br&gt;Extreme introversion: withdrawal into one&apos;s own ideas.&lt;br&gt;Extreme extraversion: excessive rationality, distrust of intuition.&lt;br&gt;&lt;font color=&quot;#4516a0&quot;&gt;Chakra 7 - Magenta&lt;/font&gt;&lt;br&gt;Extreme introversion: detachment from the world.&lt;br&gt;Extreme extraversion: fanaticism, loss of touch with reality.</source>
        <translation>Психосоматски приступ. Повезаност енергетског стања органа са психолошким стањем.&lt;br&gt;Величина центра на дијаграму показује његову енергију; баланс између његовог левог и десног дела показује колико се равномерно та енергија троши.&lt;br&gt;Коридори дијаграма: сиво или зелено – норма; жуто – средње одступање; црвено – велико одступање.&lt;br&gt;Лева страна одражава друштвени живот (екстраверзију), десна страна приватни живот (интроверзију).&lt;br&gt;&lt;span&gt;&amp;nbsp;&lt;/span&gt;&lt;br&gt;&lt;font color=&quot;#d31145&quot;&gt;Чакра 1 – црвена&lt;/font&gt;&lt;br&gt;Крајња интроверзија: страх од будућности, несигурност.&lt;br&gt;Крајња екстраверзија: похлепа, тежња ка материјалној сигурности.&lt;br&gt;&lt;font color=&quot;#e87d1d&quot;&gt;Чакра 2 – наранџаста&lt;/font&gt;&lt;br&gt;Крајња интроверзија: осећај кривице, ниско самопоштовање.&lt;br&gt;Крајња екстраверзија: зависност од задовољства и од одобравања других.&lt;br&gt;&lt;font color=&quot;#fff353&quot;&gt;Чакра 3 – жута&lt;/font&gt;&lt;br&gt;Крајња интроверзија: сумња у себе, недостатак воље.&lt;br&gt;Крајња екстраверзија: тежња ка моћи и контроли.&lt;br&gt;&lt;font color=&quot;#00a14b&quot;&gt;Чакра 4 – зелена&lt;/font&gt;&lt;br&gt;Крајња интроверзија: усамљеност, затворена осећања.&lt;br&gt;Крајња екстраверзија: самопожртвовање, зависност од односа.&lt;br&gt;&lt;font color=&quot;#0096d6&quot;&gt;Чакра 5 – светлоплава&lt;/font&gt;&lt;br&gt;Крајња интроверзија: тешкоће у изражавању себе.&lt;br&gt;Крајња екстраверзија: брбљивост, наметање свог мишљења.&lt;br&gt;&lt;font color=&quot;#004693&quot;&gt;Чакра 6 – плава&lt;/font&gt;&lt;br&gt;Крајња интроверзија: повлачење у сопствене идеје.&lt;br&gt;Крајња екстраверзија: претерана рационалност, неповерење у интуицију.&lt;br&gt;&lt;font color=&quot;#4516a0&quot;&gt;Чакра 7 – магента&lt;/font&gt;&lt;br&gt;Крајња интроверзија: одвојеност од света.&lt;br&gt;Крајња екстраверзија: фанатизам, губитак додира са стварношћу.</translation>
    </message>
</context>
<context>
    <name>ChakraParam</name>
    <message>
        <source>Energy</source>
        <translation>Енергија</translation>
    </message>
    <message>
        <source>Asymmetry</source>
        <translation>Асиметрија</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Поравнање</translation>
    </message>
</context>
<context>
    <name>ChakraParams</name>
    <message>
        <source>Alignment</source>
        <translation>Поравнање</translation>
    </message>
    <message>
        <source>Average energy</source>
        <translation>Просечна енергија</translation>
    </message>
</context>
<context>
    <name>ChakraWidget</name>
    <message>
        <source>Nervous center info</source>
        <translation>Информације о нервном центру</translation>
    </message>
    <message>
        <source>Chakra info</source>
        <translation>Информације о чакри</translation>
    </message>
</context>
<context>
    <name>ChakraWidgetPrivate</name>
    <message>
        <source>Alignment</source>
        <translation>Поравнање</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>Посао</translation>
    </message>
    <message>
        <source>Toward others</source>
        <translation>Према другима</translation>
    </message>
    <message>
        <source>Social life</source>
        <translation>Друштвени живот</translation>
    </message>
    <message>
        <source>Extravert</source>
        <translation>Екстраверт</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Дом</translation>
    </message>
    <message>
        <source>Toward oneself</source>
        <translation>Према себи</translation>
    </message>
    <message>
        <source>Inner emotions</source>
        <translation>Унутрашње емоције</translation>
    </message>
    <message>
        <source>Introvert</source>
        <translation>Интроверт</translation>
    </message>
</context>
<context>
    <name>CompareFieldsWidget</name>
    <message>
        <source>Left</source>
        <translation>Лево</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Спреда</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Десно</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Чакре</translation>
    </message>
    <message>
        <source>No energy field</source>
        <translation>Нема енергетског поља</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>Нервни центри</translation>
    </message>
</context>
<context>
    <name>CompareModel</name>
    <message>
        <source>Name</source>
        <translation>Име</translation>
    </message>
    <message>
        <source>Created (length)</source>
        <translation>Направљено (трајање)</translation>
    </message>
</context>
<context>
    <name>CompareWindow</name>
    <message>
        <source>Compare</source>
        <translation>Упореди</translation>
    </message>
    <message>
        <source>Experiment type</source>
        <translation>Врста мерења</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Учитавање...</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Обриши све</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Сачувај као слику</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Извештај</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>Извези у CSV</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Статистика</translation>
    </message>
    <message>
        <source>Plots</source>
        <translation>Криве</translation>
    </message>
    <message>
        <source>Charts</source>
        <translation>Дијаграми</translation>
    </message>
    <message>
        <source>Cloud</source>
        <translation>Облак</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;table align=&quot;center&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; style=&quot;background-color:#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;&amp;nbsp;Very low&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; style=&quot;background-color:#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td style=&quot;white-space:nowrap&quot;&gt;&amp;nbsp;Low&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; style=&quot;background-color:#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;&amp;nbsp;Optimal&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; style=&quot;background-color:#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;&amp;nbsp;High&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; style=&quot;background-color:#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;&amp;nbsp;Very High&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;table align=&quot;center&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; style=&quot;background-color:#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;&amp;nbsp;Веома низак&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; style=&quot;background-color:#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td style=&quot;white-space:nowrap&quot;&gt;&amp;nbsp;Низак&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; style=&quot;background-color:#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;&amp;nbsp;Оптималан&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; style=&quot;background-color:#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;&amp;nbsp;Висок&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; style=&quot;background-color:#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;&amp;nbsp;Веома висок&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Neurodynamic characteristics</source>
        <translation>Неуродинамичке карактеристике</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Анализа</translation>
    </message>
    <message>
        <source>Energy field</source>
        <translation>Енергетско поље</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Чакре</translation>
    </message>
    <message>
        <source>Area diagram</source>
        <translation>Дијаграм површине</translation>
    </message>
    <message>
        <source>Energy diagram</source>
        <translation>Дијаграм енергије</translation>
    </message>
    <message>
        <source>Graphs</source>
        <translation>Графикони</translation>
    </message>
    <message>
        <source>Fingers</source>
        <translation>Прсти</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Штампај</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Баланс</translation>
    </message>
    <message>
        <source>Neurodynamic</source>
        <translation>Неуродинамика</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Доше</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Питање</translation>
    </message>
    <message>
        <source>Remove from compare ?</source>
        <translation>Уклонити из поређења?</translation>
    </message>
    <message>
        <source>Loading... (%1/%2)</source>
        <translation>Учитавање... (%1/%2)</translation>
    </message>
    <message>
        <source>Compare %1</source>
        <translation>Поређење: %1</translation>
    </message>
    <message>
        <source>Energy reserve</source>
        <translation type="vanished">Резерва енергије</translation>
    </message>
    <message>
        <source>Compare %1 - plots</source>
        <translation>Поређење: %1 – графикони</translation>
    </message>
    <message>
        <source>Compare %1 - charts</source>
        <translation>Поређење: %1 – дијаграми</translation>
    </message>
    <message>
        <source>Compare %1 - cloud</source>
        <translation>Поређење: %1 – облак</translation>
    </message>
    <message>
        <source>Compare energy field</source>
        <translation>Упореди енергетско поље</translation>
    </message>
    <message>
        <source>Compare diagram</source>
        <translation>Дијаграм поређења</translation>
    </message>
    <message>
        <source>Balance %1</source>
        <translation>Баланс %1</translation>
    </message>
    <message>
        <source>Compare fields</source>
        <translation>Упореди поља</translation>
    </message>
    <message>
        <source>Compare %1 Statistics</source>
        <translation>Поређење: %1 – статистика</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG датотеке (*.png)</translation>
    </message>
    <message>
        <source>Compare parameters</source>
        <translation>Упореди параметре</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>Цела слика</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Параметри</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Мин.</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Макс.</translation>
    </message>
    <message>
        <source>Mid</source>
        <translation>Сред.</translation>
    </message>
    <message>
        <source>Colored view</source>
        <translation>Приказ у боји</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>Нервни центри</translation>
    </message>
    <message>
        <source>Left energy</source>
        <translation>Енергија лево</translation>
    </message>
    <message>
        <source>Front energy</source>
        <translation>Енергија спреда</translation>
    </message>
    <message>
        <source>Right energy</source>
        <translation>Енергија десно</translation>
    </message>
    <message>
        <source>Chakras alignment</source>
        <translation>Поравнање чакри</translation>
    </message>
    <message>
        <source>Nervous centers alignment</source>
        <translation>Поравнање нервних центара</translation>
    </message>
    <message>
        <source>Comparison report</source>
        <translation>Упоредни извештај</translation>
    </message>
    <message>
        <source>%1 is not compared: its document has not been downloaded.</source>
        <translation>%1 се не пореди: његов документ није преузет.</translation>
    </message>
    <message>
        <source>%1 is not compared: its document can&apos;t be read (%2).</source>
        <translation>%1 се не пореди: његов документ не може да се прочита (%2).</translation>
    </message>
    <message>
        <source>%1 is not compared: it holds no series.</source>
        <translation>%1 се не пореди: не садржи ниједну серију.</translation>
    </message>
    <message>
        <source>%1 is not compared: it was measured offline and has not been analysed.</source>
        <translation>%1 се не пореди: измерено је ван мреже и није анализирано.</translation>
    </message>
    <message>
        <source>%1 is not compared: it has no results of an analysis.</source>
        <translation>%1 се не пореди: нема резултате анализе.</translation>
    </message>
    <message>
        <source>%1 is compared without: %2.</source>
        <translation>%1 се пореди без: %2.</translation>
    </message>
    <message>
        <source>%1 holds no pictures.</source>
        <translation>%1 не садржи слике.</translation>
    </message>
    <message>
        <source>To compare sessions, choose two or more sessions of the same type in a session list and press &quot;Compare&quot; there. They are listed here, by type.</source>
        <translation>Да бисте упоредили сесије, изаберите две или више сесија исте врсте на листи сесија и тамо притисните „Упореди”. Овде су наведене по врсти.</translation>
    </message>
    <message>
        <source>Add at least one more session of this type to compare it with.</source>
        <translation>Додајте још бар једну сесију ове врсте да бисте је упоредили.</translation>
    </message>
</context>
<context>
    <name>CustomMessageForm</name>
    <message>
        <source>Don&apos;t show this message again</source>
        <translation>Не приказуј више ову поруку</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Затвори</translation>
    </message>
</context>
<context>
    <name>CustomPrintPreviewDialog</name>
    <message>
        <source>Print preview</source>
        <translation>Преглед пре штампе</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Сачувај као слику</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Сачувај као PDF</translation>
    </message>
    <message>
        <source>Save as CSV</source>
        <translation>Сачувај као CSV</translation>
    </message>
    <message>
        <source>Can&apos;t write %1: %2</source>
        <translation>Није могуће уписати %1: %2</translation>
    </message>
    <message>
        <source>Can&apos;t write %1.</source>
        <translation>Није могуће уписати %1.</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF датотеке (*.pdf)</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG датотеке (*.png)</translation>
    </message>
</context>
<context>
    <name>DataFile</name>
    <message>
        <source>%1 is no session document: it has no &quot;%2&quot; node.</source>
        <translation>%1 није документ сесије: нема чвор „%2”.</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Параметри</translation>
    </message>
    <message>
        <source>Energy field</source>
        <translation>Енергетско поље</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Лево</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Спреда</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Десно</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Површина</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Енергија</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Назив</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Доше</translation>
    </message>
    <message>
        <source>Energy deviation</source>
        <translation>Одступање енергије</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Одступање</translation>
    </message>
    <message>
        <source>Yin Yang</source>
        <translation>Јин-Јанг</translation>
    </message>
    <message>
        <source>Yin</source>
        <translation>Јин</translation>
    </message>
    <message>
        <source>Yang</source>
        <translation>Јанг</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Баланс</translation>
    </message>
    <message>
        <source>Organs and systems</source>
        <translation>Органи и системи</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Систем</translation>
    </message>
    <message>
        <source>Organ</source>
        <translation>Орган</translation>
    </message>
    <message>
        <source>Fingers and sectors</source>
        <translation>Прсти и сектори</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Слика</translation>
    </message>
    <message>
        <source>Finger</source>
        <translation>Прст</translation>
    </message>
    <message>
        <source>Sector</source>
        <translation>Сектор</translation>
    </message>
    <message>
        <source>Energy L</source>
        <translation>Енергија Л</translation>
    </message>
    <message>
        <source>Energy R</source>
        <translation>Енергија Д</translation>
    </message>
    <message>
        <source>Form factor L</source>
        <translation>Фактор облика Л</translation>
    </message>
    <message>
        <source>Form factor R</source>
        <translation>Фактор облика Д</translation>
    </message>
    <message>
        <source>F</source>
        <translation>Ж</translation>
    </message>
    <message>
        <source>M</source>
        <translation>М</translation>
    </message>
</context>
<context>
    <name>DataFolderLock</name>
    <message>
        <source>The data folder %1 is in use by the program running as process %2. This start was handed over to it.</source>
        <translation>Фасциклу са подацима %1 користи програм који ради као процес %2. Ово покретање му је предато.</translation>
    </message>
    <message>
        <source>The data folder %1 is in use by the program running as process %2 on %3. Only one program can work with a data folder: close that one first.</source>
        <translation>Фасциклу са подацима %1 користи програм који ради као процес %2 на %3. Са фасциклом са подацима може да ради само један програм: прво затворите тај.</translation>
    </message>
</context>
<context>
    <name>DateComboWidget</name>
    <message>
        <source>DD</source>
        <translation>ДД</translation>
    </message>
    <message>
        <source>MM</source>
        <translation>ММ</translation>
    </message>
    <message>
        <source>YYYY</source>
        <translation>ГГГГ</translation>
    </message>
</context>
<context>
    <name>DatefilterPopup</name>
    <message>
        <source>Date filter</source>
        <translation>Филтер по датуму</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Примени</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очисти</translation>
    </message>
</context>
<context>
    <name>DeviceConfigForm</name>
    <message>
        <source>Device config</source>
        <translation>Конфигурација уређаја</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Слика</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Копирај у оставу</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Сачувај као слику</translation>
    </message>
    <message>
        <source>Non filtered image</source>
        <translation>Нефилтрирана слика</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Прикажи оригиналну слику</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Енергетска палета</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Контрастна палета</translation>
    </message>
    <message>
        <source>Show contours</source>
        <translation>Прикажи контуре</translation>
    </message>
    <message>
        <source>Show image center</source>
        <translation>Прикажи центар слике</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Параметри</translation>
    </message>
    <message>
        <source>Image size</source>
        <translation>Величина слике</translation>
    </message>
    <message>
        <source>Ellipse dimensions</source>
        <translation>Димензије елипсе</translation>
    </message>
    <message>
        <source>Inner circle radius</source>
        <translation>Полупречник унутрашњег круга</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Површина</translation>
    </message>
    <message>
        <source>Normalized area</source>
        <translation>Нормализована површина</translation>
    </message>
    <message>
        <source>Energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Енергија, 10&lt;sup&gt;-2&lt;/sup&gt; џула</translation>
    </message>
    <message>
        <source>Average glow intensity</source>
        <translation>Просечан интензитет сјаја</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>Дужина унутрашње контуре</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>Полупречник унутрашње контуре</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>Дужина спољне контуре</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>Полупречник спољне контуре</translation>
    </message>
    <message>
        <source>Entropy coefficient</source>
        <translation>Коефицијент ентропије</translation>
    </message>
    <message>
        <source>Form coefficient</source>
        <translation>Коефицијент облика</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Спектар</translation>
    </message>
    <message>
        <source>Spectrum parameters</source>
        <translation>Параметри спектра</translation>
    </message>
    <message>
        <source>Maximum intensity</source>
        <translation>Максимални интензитет</translation>
    </message>
    <message>
        <source>Minimum intensity:</source>
        <translation>Минимални интензитет:</translation>
    </message>
    <message>
        <source>Mean intensity:</source>
        <translation>Средњи интензитет:</translation>
    </message>
    <message>
        <source>Peak intensity:</source>
        <translation>Вршни интензитет:</translation>
    </message>
    <message>
        <source>Spectrum width:</source>
        <translation>Ширина спектра:</translation>
    </message>
    <message>
        <source>Histogram position</source>
        <translation>Положај хистограма</translation>
    </message>
    <message>
        <source>Intensity:</source>
        <translation>Интензитет:</translation>
    </message>
    <message>
        <source>Pixel count:</source>
        <translation>Број пиксела:</translation>
    </message>
    <message>
        <source>Show filtered spectrum</source>
        <translation>Прикажи филтрирани спектар</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Резултати</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Извоз</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Аутоматски</translation>
    </message>
    <message>
        <source>Connecting... Please wait.</source>
        <translation>Повезивање... Сачекајте.</translation>
    </message>
    <message>
        <source>Device info</source>
        <translation>Информације о уређају</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>ID чипа</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Серијски број</translation>
    </message>
    <message>
        <source>Noise filter</source>
        <translation>Филтер шума</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Ручно</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Ниво</translation>
    </message>
    <message>
        <source>Scan</source>
        <extracomment>Title of the group of scan settings (a noun)</extracomment>
        <translation>Скенирање</translation>
    </message>
    <message>
        <source>Get image</source>
        <translation>Преузми слику</translation>
    </message>
    <message>
        <source>Read parameters</source>
        <translation>Учитај параметре</translation>
    </message>
    <message>
        <source>Scan serie</source>
        <extracomment>Heading of the settings of a series of scans (a noun)</extracomment>
        <translation>Серија скенирања</translation>
    </message>
    <message>
        <source>Number of images</source>
        <translation>Број слика</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Интервал</translation>
    </message>
    <message>
        <source> seconds</source>
        <translation> с</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Старт</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Заустави</translation>
    </message>
    <message>
        <source>Device parameters</source>
        <translation>Параметри уређаја</translation>
    </message>
    <message>
        <source>%1 (not connected)</source>
        <translation>%1 (није повезан)</translation>
    </message>
    <message>
        <source>Device not connected</source>
        <translation type="vanished">Уређај није повезан</translation>
    </message>
    <message>
        <source>No</source>
        <extracomment>Value of the intensity and pixel count while no histogram level is selected: none</extracomment>
        <translation type="vanished">Нема</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation type="vanished">PNG датотеке (*.png)</translation>
    </message>
    <message>
        <source>Save as CSV</source>
        <translation>Сачувај као CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV датотеке (*.csv)</translation>
    </message>
</context>
<context>
    <name>DeviceInfoDialog</name>
    <message>
        <source>Device info</source>
        <translation>Информације о уређају</translation>
    </message>
    <message>
        <source>Loading device info...</source>
        <translation>Учитавање информација о уређају...</translation>
    </message>
    <message>
        <source>Error loading data</source>
        <translation>Грешка при учитавању података</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>ID чипа</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Непознато</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Серијски број</translation>
    </message>
    <message>
        <source>Initiation date</source>
        <translation>Датум пуштања у рад</translation>
    </message>
    <message>
        <source>Last capture date</source>
        <translation>Датум последњег снимања</translation>
    </message>
    <message>
        <source>Last calibration date</source>
        <translation>Датум последње калибрације</translation>
    </message>
    <message>
        <source>Total amount of scans</source>
        <translation>Укупан број скенирања</translation>
    </message>
    <message>
        <source>Total amount of captures</source>
        <translation>Укупан број снимања</translation>
    </message>
</context>
<context>
    <name>DeviceParameter</name>
    <message>
        <source>Battery</source>
        <translation>Батерија</translation>
    </message>
    <message>
        <source>Fan on</source>
        <translation>Вентилатор укључен</translation>
    </message>
    <message>
        <source>Fan timeout</source>
        <translation>Време искључења вентилатора</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>ID чипа</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Ширина</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Висина</translation>
    </message>
    <message>
        <source>Device type</source>
        <translation>Врста уређаја</translation>
    </message>
    <message>
        <source>Power level</source>
        <translation>Ниво снаге</translation>
    </message>
    <message>
        <source>Advance</source>
        <translation>Помак унапред</translation>
    </message>
    <message>
        <source>Black level</source>
        <translation>Ниво црне</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Синхронизација</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Фреквенција</translation>
    </message>
    <message>
        <source>Cable</source>
        <translation>Кабл</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Верзија</translation>
    </message>
    <message>
        <source>Left cut</source>
        <translation>Лево одсецање</translation>
    </message>
</context>
<context>
    <name>DeviceParametersEditor</name>
    <message>
        <source>Apply changes</source>
        <translation>Примени измене</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Скупови подешавања</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Учитај</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сачувај</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Обриши</translation>
    </message>
    <message>
        <source>Reset to defaults</source>
        <translation>Врати подразумеване вредности</translation>
    </message>
    <message>
        <source>The camera did not confirm the new parameters. Please try again.</source>
        <translation>Камера није потврдила нове параметре. Покушајте поново.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Назив</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Унесите назив</translation>
    </message>
    <message>
        <source>Preset with this name already exists.</source>
        <translation>Скуп подешавања са овим именом већ постоји.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Питање</translation>
    </message>
    <message>
        <source>Delete preset?</source>
        <translation>Обрисати скуп подешавања?</translation>
    </message>
    <message>
        <source>User defined</source>
        <translation>Кориснички дефинисано</translation>
    </message>
</context>
<context>
    <name>Diagram names</name>
    <message>
        <source>Heart</source>
        <translation>Срце</translation>
    </message>
    <message>
        <source>Heart (W)</source>
        <translation>Срце (W)</translation>
    </message>
    <message>
        <source>Kidney</source>
        <translation>Бубрег</translation>
    </message>
    <message>
        <source>Kidney (W)</source>
        <translation>Бубрег (W)</translation>
    </message>
    <message>
        <source>Liver</source>
        <translation>Јетра</translation>
    </message>
    <message>
        <source>Liver (W)</source>
        <translation>Јетра (W)</translation>
    </message>
</context>
<context>
    <name>DiagramWidget</name>
    <message>
        <source>Show labels</source>
        <translation>Прикажи ознаке</translation>
    </message>
    <message>
        <source>Show title</source>
        <translation>Прикажи наслов</translation>
    </message>
</context>
<context>
    <name>DiagramWidgetPrivate</name>
    <message>
        <source>Left</source>
        <translation>Лево</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Десно</translation>
    </message>
    <message>
        <source>HS = %1</source>
        <translation>HS = %1</translation>
    </message>
</context>
<context>
    <name>DocumentPicture</name>
    <message>
        <source>The picture is no PNG picture.</source>
        <translation>Слика није у формату PNG.</translation>
    </message>
    <message>
        <source>The picture declares a size of %1 x %2 pixels, more than a camera picture can have.</source>
        <translation>Слика наводи величину од %1 x %2 пиксела, више него што снимак камере може да има.</translation>
    </message>
    <message>
        <source>The picture is damaged: %1</source>
        <translation>Слика је оштећена: %1</translation>
    </message>
    <message>
        <source>Can&apos;t open %1: %2</source>
        <translation>Није могуће отворити %1: %2</translation>
    </message>
</context>
<context>
    <name>DoshaInfo</name>
    <message>
        <source>Name</source>
        <translation>Назив</translation>
    </message>
    <message>
        <source>Associated with the elements</source>
        <translation>Повезана са елементима</translation>
    </message>
    <message>
        <source>Governs</source>
        <translation>Управља</translation>
    </message>
    <message>
        <source>Connected with the following organs</source>
        <translation>Повезана са следећим органима</translation>
    </message>
    <message>
        <source>Characteristics of imbalance may include</source>
        <translation>Знаци неравнотеже могу обухватати</translation>
    </message>
    <message>
        <source>To balance, Ayurveda recommends</source>
        <translation>За успостављање равнотеже ајурведа препоручује</translation>
    </message>
    <message>
        <source>Energy deviation</source>
        <translation>Одступање енергије</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Одступање</translation>
    </message>
</context>
<context>
    <name>DoshaInformation</name>
    <message>
        <source>Vata</source>
        <translation>Вата</translation>
    </message>
    <message>
        <source>air and ether (space)</source>
        <translation>ваздух и етар (простор)</translation>
    </message>
    <message>
        <source>movement, including breathing, circulation, and nerve impulses</source>
        <translation>кретање, укључујући дисање, крвоток и нервне импулсе</translation>
    </message>
    <message>
        <source>colon, brain, thighs, bones, kidney, urinary bladder, pancreas</source>
        <translation>дебело црево, мозак, бутине, кости, бубрези, мокраћна бешика, гуштерача</translation>
    </message>
    <message>
        <source>anxiety, insomnia, dry skin, and digestive issues</source>
        <translation>анксиозност, несаница, сува кожа и проблеми са варењем</translation>
    </message>
    <message>
        <source>warm and nourishing foods, routine, and practices that promote grounding and relaxation</source>
        <translation>топла и хранљива храна, устаљен ритам и праксе које подстичу уземљење и опуштање</translation>
    </message>
    <message>
        <source>Pitta</source>
        <translation>Пита</translation>
    </message>
    <message>
        <source>fire and water</source>
        <translation>ватра и вода</translation>
    </message>
    <message>
        <source>digestion, metabolism, and energy production</source>
        <translation>варење, метаболизам и производњу енергије</translation>
    </message>
    <message>
        <source>small intestine, liver, spleen, gallbladder, kidney, heart, pancreas</source>
        <translation>танко црево, јетра, слезина, жучна кеса, бубрези, срце, гуштерача</translation>
    </message>
    <message>
        <source>irritability, inflammation, acidity, and skin issues</source>
        <translation>раздражљивост, упале, повишена киселост и проблеми са кожом</translation>
    </message>
    <message>
        <source>cooling and soothing foods, mindfulness, and activities that promote a calm and composed state</source>
        <translation>расхлађујућа и умирујућа храна, пуна свесност и активности које подстичу мирно и сталожено стање</translation>
    </message>
    <message>
        <source>Kapha</source>
        <translation>Капха</translation>
    </message>
    <message>
        <source>earth and water</source>
        <translation>земља и вода</translation>
    </message>
    <message>
        <source>structure and lubrication in the body</source>
        <translation>структуру и подмазивање у телу</translation>
    </message>
    <message>
        <source>stomach, lungs, pericardium, triple warmer, urinary bladder, pancreas</source>
        <translation>желудац, плућа, перикард, троструки грејач, мокраћна бешика, гуштерача</translation>
    </message>
    <message>
        <source>lethargy, weight gain, congestion, and respiratory issues</source>
        <translation>летаргија, добијање на тежини, загушење и проблеми са дисањем</translation>
    </message>
    <message>
        <source>warm and light foods, regular exercise, and activities that promote stimulation and warmth</source>
        <translation>топла и лагана храна, редовно вежбање и активности које подстичу стимулацију и топлину</translation>
    </message>
    <message>
        <source>Ayurveda, an ancient system of medicine that originated in India, recognizes three fundamental energies or doshas: Vata, Pitta and Kapha. Each dosha is a combination of two of the five elements and governs its own functions of body and mind. Every person is born with a unique proportion of the three doshas, the constitution called Prakriti. When the doshas move away from this natural balance, the imbalance is held to cause health issues.</source>
        <translation>Ајурведа, древни систем медицине настао у Индији, препознаје три основне енергије или доше: Вата, Пита и Капха. Свака доша је комбинација два од пет елемената и управља сопственим функцијама тела и ума. Свака особа се рађа са јединственим односом три доше, конституцијом која се назива Пракрити. Сматра се да удаљавање доша од ове природне равнотеже изазива здравствене проблеме.</translation>
    </message>
</context>
<context>
    <name>DoshasWidget</name>
    <message>
        <source>Energy deviation</source>
        <translation>Одступање енергије</translation>
    </message>
    <message>
        <source>Dosha info</source>
        <translation>Информације о доши</translation>
    </message>
</context>
<context>
    <name>DownloadSource</name>
    <message>
        <source>Can&apos;t write %1: %2</source>
        <translation>Није могуће уписати %1: %2</translation>
    </message>
    <message>
        <source>The service sent no valid data.</source>
        <translation>Сервис није послао исправне податке.</translation>
    </message>
</context>
<context>
    <name>EditDocumentWindow</name>
    <message>
        <source>Edit document</source>
        <translation>Уређивање документа</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>Трака алатки</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сачувај</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Штампај</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Исеци</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копирај</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Налепи</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Опозови</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Понови</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Подебљано</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Курзив</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Подвучено</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>Поравнај лево</translation>
    </message>
    <message>
        <source>Align center</source>
        <translation>Поравнај по средини</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>Поравнај десно</translation>
    </message>
    <message>
        <source>Align justify</source>
        <translation>Поравнај обострано</translation>
    </message>
    <message>
        <source>Font color</source>
        <translation>Боја фонта</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Позадина</translation>
    </message>
    <message>
        <source>Insert image</source>
        <translation>Уметни слику</translation>
    </message>
    <message>
        <source>Page setup</source>
        <translation>Подешавање странице</translation>
    </message>
    <message>
        <source>Print Document</source>
        <translation>Штампај документ</translation>
    </message>
    <message>
        <source>Can&apos;t print the document.</source>
        <translation>Није могуће одштампати документ.</translation>
    </message>
    <message>
        <source>Can&apos;t create the PDF document.</source>
        <translation>Није могуће направити PDF документ.</translation>
    </message>
    <message>
        <source>Can&apos;t write %1: %2</source>
        <translation>Није могуће уписати %1: %2</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Сачувај као PDF</translation>
    </message>
    <message>
        <source>The report has been edited.
Do you want to save it as PDF before closing?</source>
        <translation>Извештај је измењен.
Да ли желите да га сачувате као PDF пре затварања?</translation>
    </message>
</context>
<context>
    <name>EditImageWindow</name>
    <message>
        <source>Edit finger image</source>
        <translation>Уређивање слике прста</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сачувај</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Опозови</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Понови</translation>
    </message>
    <message>
        <source>Brush size</source>
        <translation>Величина четкице</translation>
    </message>
    <message>
        <source>Edit ellipse</source>
        <translation>Уреди елипсу</translation>
    </message>
    <message>
        <source>Reset ellipse</source>
        <translation>Ресетуј елипсу</translation>
    </message>
    <message>
        <source>Edit image</source>
        <translation>Уреди слику</translation>
    </message>
    <message>
        <source>Fill color</source>
        <translation>Боја попуне</translation>
    </message>
    <message>
        <source>The picture has been edited.
Do you want to save your changes?</source>
        <translation>Слика је измењена.
Да ли желите да сачувате измене?</translation>
    </message>
</context>
<context>
    <name>EditOfflineExpDialog</name>
    <message>
        <source>Edit offline experiment</source>
        <translation>Уреди мерење ван мреже</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Сачувај измене</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Затвори</translation>
    </message>
    <message>
        <source>Can&apos;t write the finger picture %1. The picture stays as it was.</source>
        <translation>Није могуће уписати слику прста %1. Слика остаје непромењена.</translation>
    </message>
    <message>
        <source>The finger pictures you edited are not saved yet.
Do you want to save your changes?</source>
        <translation>Измењене слике прстију још нису сачуване.
Да ли желите да сачувате измене?</translation>
    </message>
    <message>
        <source>Can&apos;t write the session file %1: %2
The edited pictures are kept: save them again, or close without saving.</source>
        <translation>Није могуће уписати датотеку мерења %1: %2
Измењене слике остају: сачувајте их поново или затворите без чувања.</translation>
    </message>
</context>
<context>
    <name>EditStyleForm</name>
    <message>
        <source>Apply style</source>
        <translation>Примени стил</translation>
    </message>
</context>
<context>
    <name>EnergyAnalysisPage</name>
    <message>
        <source>Energy Scan Analysis</source>
        <translation>Анализа енергетског скенирања</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Сачувај као слику</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информације</translation>
    </message>
</context>
<context>
    <name>EnergyAreaDiagramPage</name>
    <message>
        <source>Area diagram</source>
        <translation>Дијаграм површине</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Сачувај као слику</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информације</translation>
    </message>
    <message>
        <source>See optimal area diagram</source>
        <translation>Прикажи оптимални дијаграм површине</translation>
    </message>
    <message>
        <source>&lt;table align=&quot;center&quot; border=&quot;0&quot; cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;Low&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td nowrap=&quot;nowrap&quot;&gt;Lowered&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;Optimal&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;Increased&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;High&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</source>
        <translation>&lt;table align=&quot;center&quot; border=&quot;0&quot; cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;Ниска&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td nowrap=&quot;nowrap&quot;&gt;Снижена&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;Оптимална&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;Повишена&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;Висока&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</translation>
    </message>
</context>
<context>
    <name>EnergyBalancePage</name>
    <message>
        <source>Energy balance</source>
        <translation>Енергетски баланс</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Сачувај као слику</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информације</translation>
    </message>
    <message>
        <source>&lt;table align=&quot;center&quot; border=&quot;0&quot; cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;Low&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td nowrap=&quot;nowrap&quot;&gt;Lowered&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;Optimal&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;Increased&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;High&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</source>
        <translation>&lt;table align=&quot;center&quot; border=&quot;0&quot; cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;Ниска&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td nowrap=&quot;nowrap&quot;&gt;Снижена&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;Оптимална&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;Повишена&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;Висока&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</translation>
    </message>
</context>
<context>
    <name>EnergyBalancePlot</name>
    <message>
        <source>Organ</source>
        <translation>Орган</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Енергија</translation>
    </message>
    <message>
        <source>J</source>
        <translation>J</translation>
    </message>
    <message>
        <source>Very low</source>
        <translation>Веома низак</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Низак</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>Organs</comment>
        <translation>Нормалан</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Organs</comment>
        <translation>Висок</translation>
    </message>
    <message>
        <source>Very high</source>
        <comment>Organs</comment>
        <translation>Веома висок</translation>
    </message>
    <message>
        <source>left</source>
        <translation>лева</translation>
    </message>
    <message>
        <source>right</source>
        <translation>десна</translation>
    </message>
</context>
<context>
    <name>EnergyBiorhythmsPage</name>
    <message>
        <source>Biorhythms</source>
        <translation>Биоритмови</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Сачувај као слику</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информације</translation>
    </message>
</context>
<context>
    <name>EnergyChakrasPage</name>
    <message>
        <source>Chakras</source>
        <translation>Чакре</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Сачувај као слику</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информације</translation>
    </message>
    <message>
        <source>To use individual music you need to have Tandrel</source>
        <translation>За коришћење индивидуалне музике потребан вам је Tandrel</translation>
    </message>
    <message>
        <source>See balanced view</source>
        <translation>Прикажи уравнотежени приказ</translation>
    </message>
    <message>
        <source>Colored view</source>
        <translation>Приказ у боји</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>Нервни центри</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Опис</translation>
    </message>
</context>
<context>
    <name>EnergyDiagramPage</name>
    <message>
        <source>Energy diagram</source>
        <translation>Дијаграм енергије</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Сачувај као слику</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информације</translation>
    </message>
    <message>
        <source>See optimal energy diagram</source>
        <translation>Прикажи оптимални дијаграм енергије</translation>
    </message>
    <message>
        <source>Show area diagram</source>
        <translation>Прикажи дијаграм површине</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>&lt;table align=&quot;center&quot; border=&quot;0&quot; cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;Low&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td nowrap=&quot;nowrap&quot;&gt;Lowered&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;Optimal&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;Increased&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;High&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</source>
        <translation>&lt;table align=&quot;center&quot; border=&quot;0&quot; cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;Ниска&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td nowrap=&quot;nowrap&quot;&gt;Снижена&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;Оптимална&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;Повишена&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;Висока&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</translation>
    </message>
</context>
<context>
    <name>EnergyDoshasPage</name>
    <message>
        <source>Doshas</source>
        <translation>Доше</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Сачувај као слику</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информације</translation>
    </message>
</context>
<context>
    <name>EnergyFieldPage</name>
    <message>
        <source>Energy</source>
        <translation>Енергија</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Прикажи оригиналну слику</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Енергетска палета</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Контрастна палета</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Сачувај као слику</translation>
    </message>
    <message>
        <source>Save all pictures</source>
        <translation>Сачувај све слике</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информације</translation>
    </message>
</context>
<context>
    <name>EnergyFingersPage</name>
    <message>
        <source>Fingers</source>
        <translation>Прсти</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Прикажи оригиналну слику</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Енергетска палета</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Контрастна палета</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Сачувај као слику</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информације</translation>
    </message>
</context>
<context>
    <name>EnergyOrgansPage</name>
    <message>
        <source>Organs energy</source>
        <translation>Енергија органа</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Сачувај као слику</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информације</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Left side</source>
        <translation>Лева страна</translation>
    </message>
    <message>
        <source>Right side</source>
        <translation>Десна страна</translation>
    </message>
    <message>
        <source>Organs and systems</source>
        <translation>Органи и системи</translation>
    </message>
    <message>
        <source>&lt;table align=&quot;center&quot; border=&quot;0&quot; cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;Low&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td nowrap=&quot;nowrap&quot;&gt;Lowered&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;Optimal&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;Increased&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;High&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</source>
        <translation>&lt;table align=&quot;center&quot; border=&quot;0&quot; cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;Ниска&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td nowrap=&quot;nowrap&quot;&gt;Снижена&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;Оптимална&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;Повишена&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;Висока&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</translation>
    </message>
</context>
<context>
    <name>EnergyProductsPage</name>
    <message>
        <source>Information</source>
        <translation>Информације</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Сачувај као PDF</translation>
    </message>
</context>
<context>
    <name>EnergyVertebrasPage</name>
    <message>
        <source>Vertebras</source>
        <translation>Пршљенови</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Сачувај као слику</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Left side</source>
        <translation>Лева страна</translation>
    </message>
    <message>
        <source>Right side</source>
        <translation>Десна страна</translation>
    </message>
    <message>
        <source>Levels of Energy</source>
        <translation>Нивои енергије</translation>
    </message>
    <message>
        <source>Left - Right balance (sympathetic - parasympathetic)</source>
        <translation>Баланс леве и десне стране (симпатикус – парасимпатикус)</translation>
    </message>
    <message>
        <source>&lt;table align=&quot;center&quot; border=&quot;0&quot; cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;Low&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td nowrap=&quot;nowrap&quot;&gt;Lowered&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;Optimal&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;Increased&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;High&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</source>
        <translation>&lt;table align=&quot;center&quot; border=&quot;0&quot; cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;Ниска&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td nowrap=&quot;nowrap&quot;&gt;Снижена&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;Оптимална&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;Повишена&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;Висока&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</translation>
    </message>
</context>
<context>
    <name>EnergyWindow</name>
    <message>
        <source>Fingers</source>
        <translation>Прсти</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Прикажи оригиналну слику</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Енергетска палета</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Контрастна палета</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Сачувај као слику</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информације</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Енергија</translation>
    </message>
    <message>
        <source>Save all pictures</source>
        <translation>Сачувај све слике</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Чакре</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>Нервни центри</translation>
    </message>
    <message>
        <source>Left side</source>
        <translation>Лева страна</translation>
    </message>
    <message>
        <source>Right side</source>
        <translation>Десна страна</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Доше</translation>
    </message>
    <message>
        <source>Vertebras</source>
        <translation>Пршљенови</translation>
    </message>
    <message>
        <source>Area diagram</source>
        <translation>Дијаграм површине</translation>
    </message>
    <message>
        <source>Energy diagram</source>
        <translation>Дијаграм енергије</translation>
    </message>
    <message>
        <source>Organs energy</source>
        <translation>Енергија органа</translation>
    </message>
    <message>
        <source>Biorhythms</source>
        <translation>Биоритмови</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Сачувај као PDF</translation>
    </message>
    <message>
        <source>Energy field</source>
        <translation>Енергетско поље</translation>
    </message>
    <message>
        <source>Yin Yang</source>
        <translation>Јин-Јанг</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Баланс</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Анализа</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>Производи</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Извештај</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>Извези у CSV</translation>
    </message>
    <message>
        <source>Hover over to see description</source>
        <translation>Пређите мишем да бисте видели опис</translation>
    </message>
    <message>
        <source>To use individual music you need to have Tandrel (&lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;)</source>
        <translation>За коришћење индивидуалне музике потребан вам је Tandrel (&lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;)</translation>
    </message>
    <message>
        <source>How to interprete?</source>
        <translation>Како тумачити?</translation>
    </message>
    <message>
        <source>Energy reserve</source>
        <translation>Резерва енергије</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Учитавање...</translation>
    </message>
    <message>
        <source>(parameters)</source>
        <translation>(параметри)</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG датотеке (*.png)</translation>
    </message>
    <message>
        <source>Can&apos;t write %1.</source>
        <translation>Није могуће уписати %1.</translation>
    </message>
    <message>
        <source>Save energy field</source>
        <translation>Сачувај енергетско поље</translation>
    </message>
    <message>
        <source>(energy field)</source>
        <translation>(енергетско поље)</translation>
    </message>
    <message>
        <source>(area diagram)</source>
        <translation>(дијаграм површине)</translation>
    </message>
    <message>
        <source>(energy diagram)</source>
        <translation>(дијаграм енергије)</translation>
    </message>
    <message>
        <source>(balance %1)</source>
        <translation>(баланс %1)</translation>
    </message>
    <message>
        <source>(biorhythms)</source>
        <translation>(биоритмови)</translation>
    </message>
    <message>
        <source>(fingers)</source>
        <translation>(прсти)</translation>
    </message>
    <message>
        <source>(organs energy)</source>
        <translation>(енергија органа)</translation>
    </message>
    <message>
        <source>(yin yang)</source>
        <translation>(јин-јанг)</translation>
    </message>
    <message>
        <source>Select a directory to save the pictures</source>
        <translation>Изаберите фасциклу за чување слика</translation>
    </message>
    <message>
        <source>(organs balance)</source>
        <translation>(баланс органа)</translation>
    </message>
    <message>
        <source>These pictures could not be written:
%1</source>
        <translation>Следеће слике није могуће уписати:
%1</translation>
    </message>
    <message>
        <source>Save music</source>
        <translation>Сачувај музику</translation>
    </message>
    <message>
        <source>(music)</source>
        <translation>(музика)</translation>
    </message>
    <message>
        <source>MP3 files (*.mp3)</source>
        <translation>MP3 датотеке (*.mp3)</translation>
    </message>
    <message>
        <source>Creating music based on of this center alignment</source>
        <translation>Стварање музике на основу поравнања овог центра</translation>
    </message>
    <message>
        <source>Creating music based on of this chakra alignment</source>
        <translation>Стварање музике на основу поравнања ове чакре</translation>
    </message>
    <message>
        <source>The music could not be written: %1</source>
        <translation>Музику није могуће уписати: %1</translation>
    </message>
    <message>
        <source>(Conclusions)</source>
        <translation type="vanished">(Закључци)</translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation>Преузимање није успело: %1</translation>
    </message>
    <message>
        <source>(products)</source>
        <translation>(производи)</translation>
    </message>
    <message>
        <source>Here you can see the actual sectors distribution for each finger by clicking on any finger – pop-up window will appear.&lt;br&gt;&lt;br&gt;Click the pallet button (in the top left corner of the pop-up window) to see the raw image in a grey-scale mode.&lt;br&gt;This mode uses 256 grades, so it is much more informative in terms of visual analysis than colored mode with only 10 grades.</source>
        <translation>Овде можете видети стварни распоред сектора за сваки прст кликом на било који прст – појавиће се искачући прозор.&lt;br&gt;&lt;br&gt;Кликните на дугме палете (у горњем левом углу искачућег прозора) да бисте видели необрађену слику у нијансама сиве.&lt;br&gt;Овај режим користи 256 нивоа, па је за визуелну анализу много информативнији од режима у боји са само 10 нивоа.</translation>
    </message>
    <message>
        <source>This tab should be used for visual assessment of the glow in order to find abnormal emissions.&lt;br&gt;&lt;br&gt;The light around the body model is not a photograph: it is a projection of the sectors of all ten finger pictures onto the zones of the body that the sectors stand for, drawn in artificial colours. The left and right views show the two sides, the middle view the front.&lt;br&gt;&lt;br&gt;Look for places where the glow is much narrower or much wider than around the rest of the body, for gaps in the outline and for single bright spots. Hover over a part of the glow to see which finger sector it comes from; click it to open that finger.&lt;br&gt;&lt;br&gt;The number in the title is the energy of the front view in 10&lt;sup&gt;-2&lt;/sup&gt; Joules. The raw grey-scale pictures of the fingers are on the &quot;Fingers&quot; tab.</source>
        <translation>Ова картица служи за визуелну процену сјаја ради проналажења абнормалних емисија.&lt;br&gt;&lt;br&gt;Светлост око модела тела није фотографија: то је пројекција сектора свих десет слика прстију на зоне тела које ти сектори представљају, приказана вештачким бојама. Леви и десни приказ показују две стране, средњи приказ предњу страну.&lt;br&gt;&lt;br&gt;Тражите места где је сјај много ужи или много шири него око остатка тела, прекиде у обрису и појединачне светле тачке. Пређите мишем преко дела сјаја да бисте видели из ког сектора прста потиче; кликните на њега да бисте отворили тај прст.&lt;br&gt;&lt;br&gt;Број у наслову је енергија предњег приказа у 10&lt;sup&gt;-2&lt;/sup&gt; џула. Необрађене слике прстију у нијансама сиве налазе се на картици „Прсти”.</translation>
    </message>
    <message>
        <source>&quot;Yin – Yang balance&quot; program is about 12 energy meridians based on the Traditional Chinese Medicine (TCM).&lt;br&gt;&lt;br&gt;Each meridian is fed by sectors of the finger pictures: the sectors of the left hand give the meridian&apos;s left side, those of the right hand its right side. Select a meridian in the list to see its course on the body, its finger sectors and its description.&lt;br&gt;&lt;br&gt;Two values are given for every meridian, in brackets after its name and as the two squares before it: the energy (the left square), the mean energy of its sectors in 10&lt;sup&gt;-2&lt;/sup&gt; Joules, and the balance (the right square), how close the energies of its left and right side are, 100% meaning equal.&lt;br&gt;&lt;br&gt;A meridian that has sectors on one hand only has no second side to compare, so it shows no balance and its right square stays empty.</source>
        <translation>Програм „Јин – Јанг баланс” обухвата 12 енергетских меридијана заснованих на традиционалној кинеској медицини (ТКМ).&lt;br&gt;&lt;br&gt;Сваки меридијан се напаја из сектора слика прстију: сектори леве руке дају леву страну меридијана, сектори десне руке његову десну страну. Изаберите меридијан на листи да бисте видели његов ток по телу, његове секторе на прстима и опис.&lt;br&gt;&lt;br&gt;За сваки меридијан дате су две вредности, у загради после његовог назива и као два квадрата испред њега: енергија (леви квадрат), просечна енергија његових сектора у 10&lt;sup&gt;-2&lt;/sup&gt; џула, и баланс (десни квадрат), колико су блиске енергије његове леве и десне стране, при чему 100% значи једнаке.&lt;br&gt;&lt;br&gt;Меридијан који има секторе само на једној руци нема другу страну за поређење, па не приказује баланс и његов десни квадрат остаје празан.</translation>
    </message>
    <message>
        <source>In this tab you see integral parameters of the whole scan. They are available for full scans and for stress scans.&lt;br&gt;&lt;br&gt;&lt;b&gt;Stress&lt;/b&gt; – the tension of the nervous system: &quot;Calm&quot; 0.0 to 2.0, &quot;Optimal&quot; 2.0 to 3.0, &quot;Increased&quot; 3.0 to 4.0, &quot;High&quot; 4.0 to 6.0, &quot;Very high&quot; 6.0 to 8.0, &quot;Excessive&quot; 8.0 to 10.0.&lt;br&gt;&lt;br&gt;&lt;b&gt;Energy&lt;/b&gt; – the energy reserve of the whole body: &quot;Low&quot; below 20, &quot;Lowered&quot; 20 to 40, &quot;Optimal&quot; 40 to 60, &quot;Heightened&quot; 60 to 80, &quot;High&quot; above 80.&lt;br&gt;&lt;br&gt;&lt;b&gt;Organs balance&lt;/b&gt; – how evenly the energy of the paired organs is shared between the left and the right side: &quot;Very low&quot; below 40%, &quot;Low&quot; 40% to 70%, &quot;Optimal&quot; 70% to 100%.&lt;br&gt;&lt;br&gt;&lt;b&gt;Organs disbalance, %&lt;/b&gt; – which side dominates and how strongly; negative values mean the left hand, positive values the right hand: &quot;Optimal&quot; -5 to 5, &quot;Medium&quot; 5 to 10, &quot;High&quot; 10 to 15 either way.&lt;br&gt;&lt;br&gt;&lt;b&gt;Number of organs in disbalance&lt;/b&gt; – how many organs have more energy on the left (left bar) and on the right (right bar): &quot;Optimal&quot; up to 5, &quot;Medium&quot; 5 to 10, &quot;High&quot; above 10.&lt;br&gt;&lt;br&gt;&lt;b&gt;Averaged disbalance energy&lt;/b&gt; – how large the difference between the sides is, in 10&lt;sup&gt;-2&lt;/sup&gt; Joules: &quot;Optimal&quot; up to 1.5, &quot;Medium&quot; 1.5 to 2.3, &quot;High&quot; above 2.3.</source>
        <translation>На овој картици видите интегралне параметре целог скенирања. Доступни су за потпуна скенирања и за стрес-тестове.&lt;br&gt;&lt;br&gt;&lt;b&gt;Стрес&lt;/b&gt; – напетост нервног система: „Смирен” од 0,0 до 2,0, „Оптималан” од 2,0 до 3,0, „Повишен” од 3,0 до 4,0, „Висок” од 4,0 до 6,0, „Веома висок” од 6,0 до 8,0, „Прекомеран” од 8,0 до 10,0.&lt;br&gt;&lt;br&gt;&lt;b&gt;Енергија&lt;/b&gt; – резерва енергије целог организма: „Ниска” испод 20, „Снижена” од 20 до 40, „Оптимална” од 40 до 60, „Повишена” од 60 до 80, „Висока” изнад 80.&lt;br&gt;&lt;br&gt;&lt;b&gt;Баланс органа&lt;/b&gt; – колико је равномерно енергија парних органа расподељена између леве и десне стране: „Веома низак” испод 40%, „Низак” од 40% до 70%, „Оптималан” од 70% до 100%.&lt;br&gt;&lt;br&gt;&lt;b&gt;Дисбаланс органа, %&lt;/b&gt; – која страна преовлађује и колико снажно; негативне вредности означавају леву руку, позитивне десну: „Оптималан” од -5 до 5, „Средњи” од 5 до 10, „Висок” од 10 до 15 у било ком смеру.&lt;br&gt;&lt;br&gt;&lt;b&gt;Број органа у дисбалансу&lt;/b&gt; – колико органа има више енергије лево (леви стубац) и десно (десни стубац): „Оптималан” до 5, „Средњи” од 5 до 10, „Висок” изнад 10.&lt;br&gt;&lt;br&gt;&lt;b&gt;Просечна енергија дисбаланса&lt;/b&gt; – колика је разлика између страна, у 10&lt;sup&gt;-2&lt;/sup&gt; џула: „Оптимална” до 1,5, „Средња” од 1,5 до 2,3, „Висока” изнад 2,3.</translation>
    </message>
    <message>
        <source>Value for each organ and system is based on Area parameter of glow: ratio between the calibration cylinder and finger glow.&lt;br&gt;&lt;br&gt;The left circle shows the sectors of the left hand, the right circle those of the right hand. The green ring is the optimal range from -1 to 1; points inside it are lowered (below -1) or low (below -2), points outside it heightened (above 1) or high (above 2). &quot;See optimal area diagram&quot; draws the optimal range as a reference.&lt;br&gt;&lt;br&gt;A sector that differs much between the left and the right diagram shows an imbalance of that organ or system: compare the two sides sector by sector. Differences that come back in several scans matter more than a single one. Click a sector to open its finger picture.</source>
        <translation>Вредност за сваки орган и систем заснива се на параметру површине сјаја: односу сјаја прста и калибрационог цилиндра.&lt;br&gt;&lt;br&gt;Леви круг приказује секторе леве руке, десни круг секторе десне руке. Зелени прстен је оптимални опсег од -1 до 1; тачке унутар њега су снижене (испод -1) или ниске (испод -2), тачке изван њега повишене (изнад 1) или високе (изнад 2). „Прикажи оптимални дијаграм површине” исцртава оптимални опсег као референцу.&lt;br&gt;&lt;br&gt;Сектор који се знатно разликује између левог и десног дијаграма указује на дисбаланс тог органа или система: упоредите две стране сектор по сектор. Разлике које се понављају у више скенирања важније су од појединачне. Кликните на сектор да бисте отворили слику његовог прста.</translation>
    </message>
    <message>
        <source>Value for each organ and system is based on Energy parameter (Area * Intensity * Correction coefficient).&lt;br&gt;&lt;br&gt;The values are in 10&lt;sup&gt;-2&lt;/sup&gt; Joules: up to 2 low, 2 to 4 lowered, 4 to 6 optimal, 6 to 8 heightened, above 8 high. The energy reserve under the diagram tells how much energy the body has to spare.&lt;br&gt;&lt;br&gt;As on the area diagram, the left circle is the left hand and the right circle the right hand; a sector that differs much between the two shows an imbalance of that organ or system.&lt;br&gt;&lt;br&gt;&quot;Show area diagram&quot; lays the area values over the energy values. Sectors whose energy is well above what their area suggests are marked yellow, those well below it red, the others green.</source>
        <translation>Вредност за сваки орган и систем заснива се на параметру енергије (површина * интензитет * корекциони коефицијент).&lt;br&gt;&lt;br&gt;Вредности су у 10&lt;sup&gt;-2&lt;/sup&gt; џула: до 2 ниска, од 2 до 4 снижена, од 4 до 6 оптимална, од 6 до 8 повишена, изнад 8 висока. Резерва енергије испод дијаграма показује колико енергије тело има у резерви.&lt;br&gt;&lt;br&gt;Као и на дијаграму површине, леви круг је лева рука, а десни круг десна рука; сектор који се знатно разликује између њих указује на дисбаланс тог органа или система.&lt;br&gt;&lt;br&gt;„Прикажи дијаграм површине” поставља вредности површине преко вредности енергије. Сектори чија је енергија знатно изнад онога што сугерише њихова површина означени су жутом, они знатно испод црвеном, а остали зеленом бојом.</translation>
    </message>
    <message>
        <source>List of organs and systems that have sectors on both hands. Pay attention to the highlighted columns and also the highest and lowest columns, even if they are not highlighted.&lt;br&gt;Dimmed columns – imbalance is below 20%, normal.&lt;br&gt;Highlighted columns – imbalanced state, significant (over 20%) difference of energy between left and right hands.&lt;br&gt;Temporary imbalance can happen almost for any organ or system – it can be a normal adaptation reaction of the organism to any internal or external processes/influences.&lt;br&gt;It is important for the interpretation to see results of several scans for the given person and find the columns that are frequently or constantly imbalanced.&lt;br&gt;For example, if some column is highlighted only in 1 scan from 4 – it is most probably some temporary adaptation. Nothing to worry about.&lt;br&gt;Imbalance higher than 40% is considered as significant even if captured only once. See the actual imbalance value on the &quot;Organs energy&quot; tab.&lt;br&gt;&lt;i&gt;&lt;b&gt;Hint&lt;/b&gt;: Find maximum 3 most imbalanced organs and concentrate on them.&lt;/i&gt;</source>
        <translation>Листа органа и система који имају секторе на обе руке. Обратите пажњу на истакнуте стубце, као и на највише и најниже стубце, чак и ако нису истакнути.&lt;br&gt;Пригушени стубци – дисбаланс испод 20%, нормално.&lt;br&gt;Истакнути стубци – стање дисбаланса, значајна (преко 20%) разлика у енергији између леве и десне руке.&lt;br&gt;Привремени дисбаланс може се јавити код готово сваког органа или система – то може бити нормална адаптивна реакција организма на било које унутрашње или спољашње процесе и утицаје.&lt;br&gt;За тумачење је важно видети резултате више скенирања дате особе и пронаћи стубце који су често или стално у дисбалансу.&lt;br&gt;На пример, ако је неки стубац истакнут само у 1 од 4 скенирања – највероватније је реч о привременој адаптацији. Нема разлога за бригу.&lt;br&gt;Дисбаланс већи од 40% сматра се значајним чак и ако је забележен само једном. Стварну вредност дисбаланса погледајте на картици „Енергија органа”.&lt;br&gt;&lt;i&gt;&lt;b&gt;Савет&lt;/b&gt;: пронађите највише 3 органа са највећим дисбалансом и усредсредите се на њих.&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Full list of organs and systems and corresponding Energy and Balance levels.&lt;br&gt;Values are the same as on the &quot;Balance&quot; tab and &quot;Energy reserve&quot; diagrams + average values for the whole system.&lt;br&gt;Here you can assess not only the Energy and Balance parameters, but also make a visual analysis of the glow and see which sectors are taken into consideration.&lt;br&gt;Left square represents Energy value, while right square represents Balance value. Actual values are given in the brackets right after the name of the organ or system in the same sequence.&lt;br&gt;In the Digestive system most of the organs have sectors only on one hand – henceforth they do not have the Balance parameter (as it can’t be calculated). For these organs you can see only the Energy parameter.</source>
        <translation>Потпуна листа органа и система са одговарајућим нивоима енергије и баланса.&lt;br&gt;Вредности су исте као на картици „Баланс” и на дијаграмима „Резерва енергије”, уз просечне вредности за цео систем.&lt;br&gt;Овде можете да процените не само параметре енергије и баланса, већ и да визуелно анализирате сјај и видите који се сектори узимају у обзир.&lt;br&gt;Леви квадрат представља вредност енергије, а десни вредност баланса. Стварне вредности су дате у загради одмах после назива органа или система, истим редоследом.&lt;br&gt;У систему органа за варење већина органа има секторе само на једној руци – због тога немају параметар баланса (јер се не може израчунати). За ове органе видите само параметар енергије.</translation>
    </message>
    <message>
        <source>This graph is dependent on the date of birth as all 3 biorhythms – physical, emotional and intellectual, are calculated from this date. If there is no date of birth assigned to the Card – you will not see Biorhythms tab in the scan results.&lt;br&gt;&lt;br&gt;Each cycle has its own length (wavelength). You can select the months for which you want to see the forecast.&lt;br&gt;&lt;br&gt;Pay attention to the days when all 3 cycles are at the bottom (hypofunction). These days may represent difficult period for the person. Ask the person to be more careful on such days.</source>
        <translation>Овај графикон зависи од датума рођења, јер се сва 3 биоритма – физички, емоционални и интелектуални – израчунавају од тог датума. Ако картици није додељен датум рођења, картица „Биоритмови” неће се приказати у резултатима скенирања.&lt;br&gt;&lt;br&gt;Сваки циклус има своју дужину (таласну дужину). Можете изабрати месеце за које желите да видите прогнозу.&lt;br&gt;&lt;br&gt;Обратите пажњу на дане када су сва 3 циклуса на дну (хипофункција). Ти дани могу бити тежак период за особу. Замолите особу да у такве дане буде опрезнија.</translation>
    </message>
    <message>
        <source>(Energy report)</source>
        <translation>(Енергетски извештај)</translation>
    </message>
    <message>
        <source>The music could not be made: its sound %1 is missing.</source>
        <translation>Музику није могуће направити: недостаје звук %1.</translation>
    </message>
    <message>
        <source>The music was saved to %1.</source>
        <translation>Музика је сачувана у %1.</translation>
    </message>
</context>
<context>
    <name>EnergyWindowLogic</name>
    <message>
        <source>Right side</source>
        <translation>Десна страна</translation>
    </message>
    <message>
        <source>Left side</source>
        <translation>Лева страна</translation>
    </message>
    <message>
        <source>L/R</source>
        <translation>Л/Д</translation>
    </message>
    <message>
        <source>Lowest energy</source>
        <translation>Најнижа енергија</translation>
    </message>
    <message>
        <source>No organ or system has an energy below the optimal zone.</source>
        <translation>Ниједан орган ни систем нема енергију испод оптималне зоне.</translation>
    </message>
    <message>
        <source>Largest imbalance</source>
        <translation>Највећи дисбаланс</translation>
    </message>
    <message>
        <source>No paired organ differs by more than %1% between the left and the right side.</source>
        <translation type="vanished">Ниједан парни орган се не разликује за више од %1% између леве и десне стране.</translation>
    </message>
    <message>
        <source>No organ is in disbalance.</source>
        <translation>Ниједан орган није у дисбалансу.</translation>
    </message>
    <message>
        <source>Number of organs in disbalance: %1 on the left side, %2 on the right side.</source>
        <translation>Број органа у дисбалансу: %1 на левој страни, %2 на десној страни.</translation>
    </message>
    <message>
        <source>No paired organ or system differs by more than %1% between the left and the right side.</source>
        <translation>Ниједан парни орган ни систем се не разликује за више од %1% између леве и десне стране.</translation>
    </message>
    <message>
        <source>This session was measured offline and has not been analysed: the service computes its results when the session is uploaded. Until then only its finger pictures are shown.</source>
        <translation>Ова сесија је измерена ван мреже и није анализирана: сервис израчунава њене резултате када се сесија отпреми. До тада се приказују само слике прстију.</translation>
    </message>
    <message>
        <source>This session has no results of an analysis: they are drawn from all ten fingers, and %1 of them were measured.</source>
        <translation>Ова сесија нема резултате анализе: они се добијају из свих десет прстију, а измерено их је %1.</translation>
    </message>
    <message>
        <source>This session has no results of an analysis: the service has drawn none from its finger pictures.</source>
        <translation>Ова сесија нема резултате анализе: сервис из слика њених прстију није добио ниједан.</translation>
    </message>
</context>
<context>
    <name>EnergyYinYangPage</name>
    <message>
        <source>Yin – Yang balance</source>
        <translation>Јин – Јанг баланс</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Сачувај као слику</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информације</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Left side</source>
        <translation>Лева страна</translation>
    </message>
    <message>
        <source>Right side</source>
        <translation>Десна страна</translation>
    </message>
    <message>
        <source>Meridian</source>
        <translation>Меридијан</translation>
    </message>
    <message>
        <source>&lt;table align=&quot;center&quot; border=&quot;0&quot; cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;Low&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td nowrap=&quot;nowrap&quot;&gt;Lowered&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;Optimal&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;Increased&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;High&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</source>
        <translation>&lt;table align=&quot;center&quot; border=&quot;0&quot; cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;Ниска&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td nowrap=&quot;nowrap&quot;&gt;Снижена&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;Оптимална&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;Повишена&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;Висока&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Опис</translation>
    </message>
</context>
<context>
    <name>EnvironmentCloudWidget</name>
    <message>
        <source>Deviation</source>
        <translation>Одступање</translation>
    </message>
    <message>
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <source>r.u.</source>
        <translation>рел. јед.</translation>
    </message>
    <message>
        <source>10E-2 J</source>
        <translation type="vanished">10E-2 J</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Површина</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Интензитет</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Енергија</translation>
    </message>
</context>
<context>
    <name>ExpLastModel</name>
    <message>
        <source>Name</source>
        <translation>Име</translation>
    </message>
    <message>
        <source>Created (length)</source>
        <translation>Направљено (трајање)</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Направљено</translation>
    </message>
</context>
<context>
    <name>ExpLastWidget</name>
    <message>
        <source>Last scans</source>
        <translation>Последња скенирања</translation>
    </message>
</context>
<context>
    <name>ExpListContainer</name>
    <message>
        <source>Experiments</source>
        <translation>Мерења</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Упореди</translation>
    </message>
    <message>
        <source>Send...</source>
        <translation>Пошаљи...</translation>
    </message>
    <message>
        <source>Send to user</source>
        <translation>Пошаљи кориснику</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Обриши</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Филтер</translation>
    </message>
    <message>
        <source>Filter by date</source>
        <translation>Филтрирај по датуму</translation>
    </message>
    <message>
        <source>Filter by type</source>
        <translation>Филтрирај по врсти</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Исеци</translation>
    </message>
    <message>
        <source>Cut to paste in other card</source>
        <translation>Исеци ради лепљења у другу картицу</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Налепи</translation>
    </message>
    <message>
        <source>Paste experiment</source>
        <translation>Налепи мерење</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Ознака</translation>
    </message>
    <message>
        <source>Type to search...</source>
        <translation>Куцајте за претрагу...</translation>
    </message>
    <message>
        <source>Add a note</source>
        <translation>Додај белешку</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сачувај</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Сачувај измене</translation>
    </message>
    <message>
        <source>Type to enter text...</source>
        <translation>Куцајте да бисте унели текст...</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Све</translation>
    </message>
    <message>
        <source>No label</source>
        <translation>Без ознаке</translation>
    </message>
    <message>
        <source>Empty label</source>
        <translation>Празна ознака</translation>
    </message>
    <message>
        <source>Edit labels...</source>
        <translation>Уреди ознаке...</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Питање</translation>
    </message>
    <message>
        <source>Delete experiment?</source>
        <translation>Обрисати мерење?</translation>
    </message>
    <message>
        <source>Please enter LOGIN of the %1 user whom to send experiment to.</source>
        <translation>Унесите КОРИСНИЧКО ИМЕ %1 корисника коме треба послати мерење.</translation>
    </message>
    <message>
        <source>Error sending experiment.</source>
        <translation>Грешка при слању мерења.</translation>
    </message>
    <message>
        <source> Invalid login.</source>
        <translation> Неисправно корисничко име.</translation>
    </message>
    <message>
        <source> Experiment already sent.</source>
        <translation> Мерење је већ послато.</translation>
    </message>
    <message>
        <source>Experiment has been sent.</source>
        <translation>Мерење је послато.</translation>
    </message>
    <message>
        <source>The note of the session of %1 is not saved.
Do you want to save it?</source>
        <translation>Белешка уз мерење од %1 није сачувана.
Да ли желите да је сачувате?</translation>
    </message>
    <message>
        <source>Can&apos;t save the note of the session of %1: %2</source>
        <translation>Није могуће сачувати белешку уз мерење од %1: %2</translation>
    </message>
</context>
<context>
    <name>ExpListModel</name>
    <message>
        <source>Created (length)</source>
        <translation>Направљено (трајање)</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Направљено</translation>
    </message>
</context>
<context>
    <name>ExpListView</name>
    <message>
        <source>Loading...</source>
        <translation>Учитавање...</translation>
    </message>
    <message>
        <source>Error loading experiment file.</source>
        <translation>Грешка при учитавању датотеке мерења.</translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation>Преузимање није успело: %1</translation>
    </message>
    <message>
        <source>the document did not arrive complete</source>
        <translation>документ није стигао у целости</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Грешка</translation>
    </message>
</context>
<context>
    <name>ExpListWidget</name>
    <message>
        <source>Energy scans</source>
        <translation>Енергетска скенирања</translation>
    </message>
</context>
<context>
    <name>ExpRecvModel</name>
    <message>
        <source>From user</source>
        <translation>Од корисника</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Име</translation>
    </message>
    <message>
        <source>Created (length)</source>
        <translation>Направљено (трајање)</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Направљено</translation>
    </message>
</context>
<context>
    <name>ExpRecvWidget</name>
    <message>
        <source>Received scans</source>
        <translation>Примљена скенирања</translation>
    </message>
</context>
<context>
    <name>ExpTypesModel</name>
    <message>
        <source>Full Scan</source>
        <translation>Потпуно скенирање</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>Стрес-тест</translation>
    </message>
    <message>
        <source>One Finger Scan</source>
        <translation>Скенирање једног прста</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Окружење</translation>
    </message>
    <message>
        <source>Before-After</source>
        <translation>Пре-После</translation>
    </message>
    <message>
        <source>Meditation Scan</source>
        <translation>Скенирање медитације</translation>
    </message>
</context>
<context>
    <name>ExperimentPropertyModel</name>
    <message>
        <source>Invalid return value.</source>
        <translation>Неисправна повратна вредност.</translation>
    </message>
</context>
<context>
    <name>ExperimentTempFile</name>
    <message>
        <source>The environment series of %1 started %2 was not uploaded: %3 It is kept and sent again at the next start.</source>
        <translation>Серија окружења за %1, започета %2, није отпремљена: %3 Задржана је и биће поново послата при следећем покретању.</translation>
    </message>
    <message>
        <source>Its session type %1 is unknown.</source>
        <translation>Тип сесије %1 је непознат.</translation>
    </message>
    <message>
        <source>The environment series of %1 started %2 was recorded under the login %3. It is kept and uploaded when %3 logs in.</source>
        <translation>Серија окружења особе %1 започета %2 снимљена је под пријавом %3. Задржана је и биће отпремљена када се %3 пријави.</translation>
    </message>
</context>
<context>
    <name>ExportFingerParamsDialog</name>
    <message>
        <source>Export options</source>
        <translation>Опције извоза</translation>
    </message>
    <message>
        <source>Sectors</source>
        <translation>Сектори</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Изабери све</translation>
    </message>
    <message>
        <source>Unselect all</source>
        <translation>Поништи избор свега</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Параметри</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>Цела слика</translation>
    </message>
    <message>
        <source>Please select at least one parameter and sector</source>
        <translation>Изаберите бар један параметар и сектор</translation>
    </message>
</context>
<context>
    <name>ExtTextBrowser</name>
    <message>
        <source>Loading images...</source>
        <translation>Учитавање слика...</translation>
    </message>
</context>
<context>
    <name>ExtTextEdit</name>
    <message>
        <source>Resize image...</source>
        <translation>Промени величину слике...</translation>
    </message>
    <message>
        <source>Copy image to clipboard</source>
        <translation>Копирај слику у оставу</translation>
    </message>
    <message>
        <source>Select an image</source>
        <translation>Изаберите слику</translation>
    </message>
    <message>
        <source>JPEG (*.jpg *jpeg)
PNG (*.png)</source>
        <translation>JPEG (*.jpg *jpeg)
PNG (*.png)</translation>
    </message>
    <message>
        <source>Can&apos;t insert %1: it is no picture, and larger than %2 as text.</source>
        <translation>Није могуће уметнути %1: није слика, а као текст је већа од %2.</translation>
    </message>
</context>
<context>
    <name>Finger names</name>
    <message>
        <source>Whole image</source>
        <translation>Цела слика</translation>
    </message>
    <message>
        <source>Bladder</source>
        <translation>Мокраћна бешика</translation>
    </message>
    <message>
        <source>Bladder (W)</source>
        <translation>Мокраћна бешика (W)</translation>
    </message>
    <message>
        <source>Cervical spine</source>
        <translation>Вратни део кичме</translation>
    </message>
    <message>
        <source>Cervical spine (W)</source>
        <translation>Вратни део кичме (W)</translation>
    </message>
    <message>
        <source>Coccyx</source>
        <translation>Тртица</translation>
    </message>
    <message>
        <source>Coccyx (W)</source>
        <translation>Тртица (W)</translation>
    </message>
    <message>
        <source>Colon</source>
        <translation>Дебело црево</translation>
    </message>
    <message>
        <source>Colon (W)</source>
        <translation>Дебело црево (W)</translation>
    </message>
    <message>
        <source>Heart</source>
        <translation>Срце</translation>
    </message>
    <message>
        <source>Heart (W)</source>
        <translation>Срце (W)</translation>
    </message>
    <message>
        <source>Hormonal system</source>
        <translation>Хормонски систем</translation>
    </message>
    <message>
        <source>Hormonal system (W)</source>
        <translation>Хормонски систем (W)</translation>
    </message>
    <message>
        <source>Immune system</source>
        <translation>Имуни систем</translation>
    </message>
    <message>
        <source>Immune system (W)</source>
        <translation>Имуни систем (W)</translation>
    </message>
    <message>
        <source>Jaw</source>
        <translation>Вилица</translation>
    </message>
    <message>
        <source>Jaw (W)</source>
        <translation>Вилица (W)</translation>
    </message>
    <message>
        <source>Kidney</source>
        <translation>Бубрег</translation>
    </message>
    <message>
        <source>Kidney (W)</source>
        <translation>Бубрег (W)</translation>
    </message>
    <message>
        <source>Liver</source>
        <translation>Јетра</translation>
    </message>
    <message>
        <source>Liver (W)</source>
        <translation>Јетра (W)</translation>
    </message>
    <message>
        <source>Lumbar spine</source>
        <translation>Слабински део кичме</translation>
    </message>
    <message>
        <source>Lumbar spine (W)</source>
        <translation>Слабински део кичме (W)</translation>
    </message>
    <message>
        <source>Lungs</source>
        <translation>Плућа</translation>
    </message>
    <message>
        <source>Lungs (W)</source>
        <translation>Плућа (W)</translation>
    </message>
    <message>
        <source>Nervous system</source>
        <translation>Нервни систем</translation>
    </message>
    <message>
        <source>Nervous system (W)</source>
        <translation>Нервни систем (W)</translation>
    </message>
    <message>
        <source>Sacrum</source>
        <translation>Крсна кост</translation>
    </message>
    <message>
        <source>Sacrum (W)</source>
        <translation>Крсна кост (W)</translation>
    </message>
    <message>
        <source>Stomach</source>
        <translation>Желудац</translation>
    </message>
    <message>
        <source>Stomach (W)</source>
        <translation>Желудац (W)</translation>
    </message>
    <message>
        <source>Thoracic spine</source>
        <translation>Грудни део кичме</translation>
    </message>
    <message>
        <source>Thoracic spine (W)</source>
        <translation>Грудни део кичме (W)</translation>
    </message>
</context>
<context>
    <name>FingerPanel</name>
    <message>
        <source>Edit image</source>
        <translation>Уреди слику</translation>
    </message>
    <message>
        <source>Remove finger image</source>
        <translation>Уклони слику прста</translation>
    </message>
</context>
<context>
    <name>FingerParam</name>
    <message>
        <source>Sector</source>
        <translation>Сектор</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Назив</translation>
    </message>
    <message>
        <source>Finger</source>
        <translation>Прст</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Површина</translation>
    </message>
    <message>
        <source>Area (C)</source>
        <translation>Површина (К)</translation>
    </message>
    <message>
        <source>Inner area</source>
        <translation>Унутрашња површина</translation>
    </message>
    <message>
        <source>Inner noise</source>
        <translation>Унутрашњи шум</translation>
    </message>
    <message>
        <source>Inner noise (%)</source>
        <translation>Унутрашњи шум (%)</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Интензитет</translation>
    </message>
    <message>
        <source>Norm area</source>
        <translation>Норм. површина</translation>
    </message>
    <message>
        <source>EC</source>
        <translation>КЕ</translation>
    </message>
    <message>
        <source>FC</source>
        <translation>КО</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>Дужина унутрашње контуре</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>Дужина спољне контуре</translation>
    </message>
    <message>
        <source>Outer contour area</source>
        <translation>Површина спољне контуре</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>Полупречник унутрашње контуре</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>Полупречник спољне контуре</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Енергија</translation>
    </message>
    <message>
        <source>Energy (C)</source>
        <translation>Енергија (К)</translation>
    </message>
    <message>
        <source>Noise level</source>
        <translation>Ниво шума</translation>
    </message>
</context>
<context>
    <name>FingerSector</name>
    <message>
        <source>Name</source>
        <translation>Назив</translation>
    </message>
    <message>
        <source>Start angle</source>
        <translation>Почетни угао</translation>
    </message>
    <message>
        <source>End angle</source>
        <translation>Крајњи угао</translation>
    </message>
    <message>
        <source>Area (C)</source>
        <translation>Површина (К)</translation>
    </message>
    <message>
        <source>Start contour index</source>
        <translation>Почетни индекс контуре</translation>
    </message>
    <message>
        <source>End contour index</source>
        <translation>Крајњи индекс контуре</translation>
    </message>
</context>
<context>
    <name>FingerType</name>
    <message>
        <source>Right thumb</source>
        <translation>Десни палац</translation>
    </message>
    <message>
        <source>Right fore</source>
        <translation>Десни кажипрст</translation>
    </message>
    <message>
        <source>Right middle</source>
        <translation>Десни средњи</translation>
    </message>
    <message>
        <source>Right ring</source>
        <translation>Десни домали</translation>
    </message>
    <message>
        <source>Right little</source>
        <translation>Десни мали</translation>
    </message>
    <message>
        <source>Left thumb</source>
        <translation>Леви палац</translation>
    </message>
    <message>
        <source>Left fore</source>
        <translation>Леви кажипрст</translation>
    </message>
    <message>
        <source>Left middle</source>
        <translation>Леви средњи</translation>
    </message>
    <message>
        <source>Left ring</source>
        <translation>Леви домали</translation>
    </message>
    <message>
        <source>Left little</source>
        <translation>Леви мали</translation>
    </message>
    <message>
        <source>Right thumb finger</source>
        <translation>Палац десне руке</translation>
    </message>
    <message>
        <source>Right fore finger</source>
        <translation>Кажипрст десне руке</translation>
    </message>
    <message>
        <source>Right middle finger</source>
        <translation>Средњи прст десне руке</translation>
    </message>
    <message>
        <source>Right ring finger</source>
        <translation>Домали прст десне руке</translation>
    </message>
    <message>
        <source>Right little finger</source>
        <translation>Мали прст десне руке</translation>
    </message>
    <message>
        <source>Left thumb finger</source>
        <translation>Палац леве руке</translation>
    </message>
    <message>
        <source>Left fore finger</source>
        <translation>Кажипрст леве руке</translation>
    </message>
    <message>
        <source>Left middle finger</source>
        <translation>Средњи прст леве руке</translation>
    </message>
    <message>
        <source>Left ring finger</source>
        <translation>Домали прст леве руке</translation>
    </message>
    <message>
        <source>Left little finger</source>
        <translation>Мали прст леве руке</translation>
    </message>
</context>
<context>
    <name>FingersGridWidget</name>
    <message>
        <source>No image</source>
        <translation>Нема слике</translation>
    </message>
</context>
<context>
    <name>FrameReadoutView</name>
    <message>
        <source>Device not connected</source>
        <translation>Уређај није повезан</translation>
    </message>
    <message>
        <source>No</source>
        <extracomment>Value of the intensity and pixel count while no histogram level is selected: none</extracomment>
        <translation>Нема</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Сачувај као слику</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG датотеке (*.png)</translation>
    </message>
</context>
<context>
    <name>FullReportOptionsDialog</name>
    <message>
        <source>Report options</source>
        <translation>Опције извештаја</translation>
    </message>
    <message>
        <source>About Glimora</source>
        <translation>О програму Glimora</translation>
    </message>
    <message>
        <source>Energy Field</source>
        <translation>Енергетско поље</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Анализа</translation>
    </message>
    <message>
        <source>Area diagram</source>
        <translation>Дијаграм површине</translation>
    </message>
    <message>
        <source>Energy diagram</source>
        <translation>Дијаграм енергије</translation>
    </message>
    <message>
        <source>Energy balance</source>
        <translation>Енергетски баланс</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Чакре</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Опис</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Доше</translation>
    </message>
    <message>
        <source>Biorhythms</source>
        <translation>Биоритмови</translation>
    </message>
    <message>
        <source>Yin - Yang meridians</source>
        <translation>Јин – Јанг меридијани</translation>
    </message>
    <message>
        <source>Functional condition of organs and systems</source>
        <translation>Функционално стање органа и система</translation>
    </message>
    <message>
        <source>Conclusions and Recommendations</source>
        <translation>Закључци и препоруке</translation>
    </message>
</context>
<context>
    <name>GMDDocument</name>
    <message>
        <source>Can&apos;t open %1: %2</source>
        <translation>Није могуће отворити %1: %2</translation>
    </message>
    <message>
        <source>Can&apos;t read %1: %2</source>
        <translation>Није могуће прочитати %1: %2</translation>
    </message>
    <message>
        <source>Nesting deeper than %1 levels.</source>
        <translation>Угнежђивање дубље од %1 нивоа.</translation>
    </message>
    <message>
        <source>The top element %1 is a value, not a node.</source>
        <translation>Елемент највишег нивоа %1 је вредност, а не чвор.</translation>
    </message>
</context>
<context>
    <name>GMDDocumentModel</name>
    <message>
        <source>Parameter</source>
        <translation>Параметар</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Вредност</translation>
    </message>
</context>
<context>
    <name>GrabImagePreviewWidget</name>
    <message>
        <source>Image preview</source>
        <translation>Преглед слике</translation>
    </message>
    <message>
        <source>No image</source>
        <translation>Нема слике</translation>
    </message>
</context>
<context>
    <name>GraphsForm</name>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
</context>
<context>
    <name>ImageHistogramWidgetPrivate</name>
    <message>
        <source>Pixel count</source>
        <translation>Број пиксела</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Интензитет</translation>
    </message>
</context>
<context>
    <name>InterruptedSessionPrompt</name>
    <message>
        <source>Interrupted session</source>
        <translation>Прекинуто мерење</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Задржи</translation>
    </message>
    <message>
        <source>The interrupted session of %1 could not be kept: %2. It stays and is offered again at the next start.</source>
        <translation>Прекинуто мерење особе %1 није могло да се задржи: %2. Остаје и биће поново понуђено при следећем покретању.</translation>
    </message>
</context>
<context>
    <name>InterruptedSessions</name>
    <message>
        <source>An interrupted environment series of %1 was found (started %2, samples recorded: %3). Keep it as an offline session for a later upload, or discard it?</source>
        <translation>Пронађена је прекинута серија окружења особе %1 (започета %2, снимљене вредности: %3). Задржати је као мерење ван мреже за касније отпремање или је одбацити?</translation>
    </message>
    <message>
        <source>An interrupted session of %1 was found (started %2, fingers taken: %3). Keep it as an offline session for a later upload, or discard it?</source>
        <translation>Пронађено је прекинуто мерење особе %1 (започето %2, снимљени прсти: %3). Задржати га као мерење ван мреже за касније отпремање или га одбацити?</translation>
    </message>
</context>
<context>
    <name>JSONModel</name>
    <message>
        <source>Invalid return value</source>
        <translation>Неисправна повратна вредност</translation>
    </message>
</context>
<context>
    <name>JSONTableView</name>
    <message>
        <source>Please wait...</source>
        <translation>Сачекајте...</translation>
    </message>
</context>
<context>
    <name>JSONTableWidget</name>
    <message>
        <source>Previous</source>
        <translation>Претходно</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Следеће</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Освежи</translation>
    </message>
</context>
<context>
    <name>LabelJSONModel</name>
    <message>
        <source>Color</source>
        <translation>Боја</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Назив</translation>
    </message>
</context>
<context>
    <name>LabelsDialog</name>
    <message>
        <source>Labels [*]</source>
        <translation>Ознаке [*]</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Време</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Add labels</source>
        <translation>Додај ознаке</translation>
    </message>
    <message>
        <source>Add label</source>
        <translation>Додај ознаку</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Уреди</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Обриши</translation>
    </message>
    <message>
        <source>Go to</source>
        <translation>Иди на</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Ознака</translation>
    </message>
    <message>
        <source>Please enter label</source>
        <translation>Унесите ознаку</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Питање</translation>
    </message>
    <message>
        <source>Delete label ?</source>
        <translation>Обрисати ознаку?</translation>
    </message>
    <message>
        <source>The series is shorter than the interval: no label was added.</source>
        <translation>Низ је краћи од интервала: ниједна ознака није додата.</translation>
    </message>
</context>
<context>
    <name>LabelsIntervalDialog</name>
    <message>
        <source>Labels interval</source>
        <translation>Интервал ознака</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Интервал</translation>
    </message>
    <message>
        <source> minutes</source>
        <translation> мин</translation>
    </message>
    <message>
        <source>Suffix</source>
        <translation>Суфикс</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Ознака</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>Langname</source>
        <translation>Српски</translation>
    </message>
</context>
<context>
    <name>LegendWidget</name>
    <message>
        <source>Legend</source>
        <translation>Легенда</translation>
    </message>
</context>
<context>
    <name>LinePlotWidgetPrivate</name>
    <message>
        <source>Min</source>
        <translation>Мин.</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Макс.</translation>
    </message>
    <message>
        <source>Mid</source>
        <translation>Сред.</translation>
    </message>
</context>
<context>
    <name>LoginDialog</name>
    <message>
        <source>Login</source>
        <translation type="vanished">Пријава</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Лозинка</translation>
    </message>
    <message>
        <source>Remember me</source>
        <translation>Запамти ме</translation>
    </message>
    <message>
        <source>Don&apos;t need to connect?</source>
        <translation>Не треба вам веза?</translation>
    </message>
    <message>
        <source>Work offline</source>
        <translation>Ради ван мреже</translation>
    </message>
    <message>
        <source>Delete my account</source>
        <translation>Обриши мој налог</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Обриши</translation>
    </message>
    <message>
        <source>Forgot password?</source>
        <translation>Заборавили сте лозинку?</translation>
    </message>
    <message>
        <source>Please enter password</source>
        <translation>Унесите лозинку</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Откажи</translation>
    </message>
    <message>
        <source>Login</source>
        <comment>caption of the user name field</comment>
        <extracomment>The name the user logs in with (a noun, not the action)</extracomment>
        <translation>Корисничко име</translation>
    </message>
    <message>
        <source>Login</source>
        <comment>button</comment>
        <extracomment>Button that logs the user in (the action)</extracomment>
        <translation>Пријави се</translation>
    </message>
</context>
<context>
    <name>LoginManager</name>
    <message>
        <source>You are using old version of %1 software. Please update your %1.</source>
        <translation>Користите стару верзију софтвера %1. Ажурирајте %1.</translation>
    </message>
    <message>
        <source>The service refused the login (error %1).</source>
        <translation>Сервис је одбио пријаву (грешка %1).</translation>
    </message>
    <message>
        <source>Can&apos;t init data source: the service address &quot;%1&quot; is not valid (setting %2).</source>
        <translation>Није могуће покренути извор података: адреса сервиса „%1” није важећа (подешавање %2).</translation>
    </message>
    <message>
        <source>The login was cancelled.</source>
        <translation>Пријава је отказана.</translation>
    </message>
    <message>
        <source>The service did not answer in time. Please try again later.</source>
        <translation>Сервис није одговорио на време. Покушајте поново касније.</translation>
    </message>
</context>
<context>
    <name>LonePlotScaleDialog</name>
    <message>
        <source>Y Axis</source>
        <translation>Y оса</translation>
    </message>
    <message>
        <source>Manual scale</source>
        <translation>Ручна скала</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Минимум</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Максимум</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Log out</source>
        <translation>Одјави се</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="vanished">Изађи</translation>
    </message>
    <message>
        <source>File</source>
        <translation type="vanished">Датотека</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Отвори</translation>
    </message>
    <message>
        <source>Can&apos;t open %1: %2</source>
        <translation type="vanished">Није могуће отворити %1: %2</translation>
    </message>
    <message>
        <source>Full Scan</source>
        <translation>Потпуно скенирање</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Окружење</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Увези</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>Стрес-тест</translation>
    </message>
    <message>
        <source>My Account</source>
        <translation>Мој налог</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Отвори датотеку</translation>
    </message>
    <message>
        <source>Save debug information...</source>
        <translation>Сачувај информације за отклањање грешака...</translation>
    </message>
    <message>
        <source>One Finger</source>
        <translation>Један прст</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>База података</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Недавна</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Упореди</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Примљена</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Отпреми</translation>
    </message>
    <message>
        <source>Upload offline experiments</source>
        <translation>Отпреми мерења ван мреже</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Калибрација</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Видео</translation>
    </message>
    <message>
        <source>Recorded videos</source>
        <translation>Снимљени видео снимци</translation>
    </message>
    <message>
        <source>Tracker</source>
        <translation>Праћење</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Помоћ</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Налог</translation>
    </message>
    <message>
        <source>View debug information...</source>
        <translation>Прикажи информације за отклањање грешака...</translation>
    </message>
    <message>
        <source>Tune device</source>
        <translation>Подешавање уређаја</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Подешавања...</translation>
    </message>
    <message>
        <source>Please stop the experiment.</source>
        <translation>Зауставите мерење.</translation>
    </message>
    <message>
        <source>Can&apos;t close while uploading.</source>
        <translation>Није могуће затворити током отпремања.</translation>
    </message>
    <message>
        <source>Open File...</source>
        <translation>Отвори датотеку...</translation>
    </message>
    <message>
        <source>%1 files (*.gmd);;All Files (*)</source>
        <translation>%1 датотеке (*.gmd);;Све датотеке (*)</translation>
    </message>
    <message>
        <source>Save debug information</source>
        <translation>Сачувај информације за отклањање грешака</translation>
    </message>
    <message>
        <source>Zip files (*.zip)</source>
        <translation>ZIP датотеке (*.zip)</translation>
    </message>
    <message>
        <source>Saving debug information</source>
        <translation>Чување информација за отклањање грешака</translation>
    </message>
    <message>
        <source>Please be patient. This may take a few moments.</source>
        <translation>Будите стрпљиви. Ово може потрајати неколико тренутака.</translation>
    </message>
    <message>
        <source>Can&apos;t write the debug information to %1.</source>
        <translation>Није могуће уписати информације за отклањање грешака у %1.</translation>
    </message>
    <message>
        <source>Please enter password</source>
        <translation>Унесите лозинку</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>Ажурирање софтвера</translation>
    </message>
    <message>
        <source>New version of %1 is available (&lt;b&gt;%2&lt;/b&gt;). Would you like to download and install now?</source>
        <translation>Доступна је нова верзија програма %1 (&lt;b&gt;%2&lt;/b&gt;). Желите ли да је сада преузмете и инсталирате?</translation>
    </message>
    <message>
        <source>The update program could not be started. %1 goes on with this version.</source>
        <translation>Програм за ажурирање није могао да се покрене. %1 наставља рад са овом верзијом.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Упозорење</translation>
    </message>
    <message>
        <source>Can&apos;t open %1</source>
        <translation>Није могуће отворити %1</translation>
    </message>
    <message>
        <source>The debug information was saved to %1.</source>
        <translation>Информације за отклањање грешака су сачуване у %1.</translation>
    </message>
</context>
<context>
    <name>MedWindow</name>
    <message>
        <source>[*]</source>
        <translation>[*]</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Сачувај као слику</translation>
    </message>
    <message>
        <source>Edit labels</source>
        <translation>Уреди ознаке</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Исеци</translation>
    </message>
    <message>
        <source>Print all</source>
        <translation>Штампај све</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Увећај</translation>
    </message>
    <message>
        <source>Increase X scale</source>
        <translation>Повећај X скалу</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Умањи</translation>
    </message>
    <message>
        <source>Decrease X scale</source>
        <translation>Смањи X скалу</translation>
    </message>
    <message>
        <source>To begin</source>
        <translation>На почетак</translation>
    </message>
    <message>
        <source>To end</source>
        <translation>На крај</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Претходно</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Следеће</translation>
    </message>
    <message>
        <source>Save to CSV</source>
        <translation>Сачувај у CSV</translation>
    </message>
    <message>
        <source>Save selected</source>
        <translation>Сачувај изабрано</translation>
    </message>
    <message>
        <source>Save selected to new file</source>
        <translation>Сачувај изабрано у нову датотеку</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Опозови</translation>
    </message>
    <message>
        <source>Increase Y scale</source>
        <translation>Повећај Y скалу</translation>
    </message>
    <message>
        <source>Decrease Y scale</source>
        <translation>Смањи Y скалу</translation>
    </message>
    <message>
        <source>Print selected</source>
        <translation>Штампај изабрано</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Статистика</translation>
    </message>
</context>
<context>
    <name>MonStatwindow</name>
    <message>
        <source>Statistics</source>
        <translation>Статистика</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>Трака алатки</translation>
    </message>
    <message>
        <source>Put labels at the beginning and at the end of the areas of influence and background areas. As a result of calculation statistical difference between mentioned areas will be evaluated. Use right mouse button to add label.</source>
        <translation>Поставите ознаке на почетак и крај области утицаја и позадинских области. Као резултат израчунавања биће процењена статистичка разлика између наведених области. Десним тастером миша додајте ознаку.</translation>
    </message>
    <message>
        <source>Edit labels</source>
        <translation>Уреди ознаке</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Увећај</translation>
    </message>
    <message>
        <source>Increase X scale</source>
        <translation>Повећај X скалу</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Умањи</translation>
    </message>
    <message>
        <source>Decrease X scale</source>
        <translation>Смањи X скалу</translation>
    </message>
    <message>
        <source>To begin</source>
        <translation>На почетак</translation>
    </message>
    <message>
        <source>To end</source>
        <translation>На крај</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Крај</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Претходно</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Следеће</translation>
    </message>
    <message>
        <source>Increase Y scale</source>
        <translation>Повећај Y скалу</translation>
    </message>
    <message>
        <source>Decrease Y scale</source>
        <translation>Смањи Y скалу</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Израчунај</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Приказ</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Ознака</translation>
    </message>
    <message>
        <source>Please enter label</source>
        <translation>Унесите ознаку</translation>
    </message>
    <message>
        <source>Hypoactive / geopatogenic stress</source>
        <translation>Хипоактивно / геопатогени стрес</translation>
    </message>
    <message>
        <source>No use</source>
        <extracomment>In the column Use: an environment that should not be used</extracomment>
        <translation>Не користи</translation>
    </message>
    <message>
        <source>Slows down drastically, sucks the energy</source>
        <translation>Драстично успорава, исисава енергију</translation>
    </message>
    <message>
        <source>Low activity</source>
        <translation>Ниска активност</translation>
    </message>
    <message>
        <source>Meditation</source>
        <translation>Медитација</translation>
    </message>
    <message>
        <source>Slowing down the metabolism, calming down</source>
        <translation>Успоравање метаболизма, смиривање</translation>
    </message>
    <message>
        <source>Normal activity</source>
        <translation>Нормална активност</translation>
    </message>
    <message>
        <source>Sleep, restoring the energy, leisure</source>
        <translation>Спавање, обнављање енергије, одмор</translation>
    </message>
    <message>
        <source>Maintaining normal functional activity</source>
        <translation>Одржавање нормалне функционалне активности</translation>
    </message>
    <message>
        <source>High activity</source>
        <translation>Висока активност</translation>
    </message>
    <message>
        <source>Work, sport activities</source>
        <translation>Посао, спортске активности</translation>
    </message>
    <message>
        <source>Activation of metabolism</source>
        <translation>Активација метаболизма</translation>
    </message>
    <message>
        <source>Hyperactive</source>
        <translation>Хиперактивно</translation>
    </message>
    <message>
        <source>Hyperactivation, fast exhaustion</source>
        <translation>Хиперактивација, брзо исцрпљивање</translation>
    </message>
    <message>
        <source>Abnormal</source>
        <translation>Абнормално</translation>
    </message>
    <message>
        <source>Chaotic changes of stress level</source>
        <translation>Хаотичне промене нивоа стреса</translation>
    </message>
    <message>
        <source>Begin</source>
        <translation>Почетак</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Назив</translation>
    </message>
    <message>
        <source>Number of points</source>
        <translation>Број тачака</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Трајање</translation>
    </message>
    <message>
        <source>Deviation S</source>
        <translation>Одступање S</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Вредност</translation>
    </message>
    <message>
        <source>Student&apos;s t-test</source>
        <translation>Студентов t-тест</translation>
    </message>
    <message>
        <source>Mann-Whitney U-test</source>
        <translation>Ман-Витнијев U-тест</translation>
    </message>
    <message>
        <source>Activity Level of Environment</source>
        <translation>Ниво активности окружења</translation>
    </message>
    <message>
        <source>rel. units</source>
        <translation>рел. јед.</translation>
    </message>
    <message>
        <source>Type of the environment</source>
        <translation>Врста окружења</translation>
    </message>
    <message>
        <source>Use</source>
        <extracomment>Heads the column of what an environment is good for (a noun)</extracomment>
        <translation>Употреба</translation>
    </message>
    <message>
        <source>Influence on a person</source>
        <translation>Утицај на особу</translation>
    </message>
</context>
<context>
    <name>MonWindow</name>
    <message>
        <source>[*]</source>
        <translation>[*]</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Сачувај као слику</translation>
    </message>
    <message>
        <source>Edit labels</source>
        <translation>Уреди ознаке</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Исеци</translation>
    </message>
    <message>
        <source>Print all</source>
        <translation>Штампај све</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Увећај</translation>
    </message>
    <message>
        <source>Increase X scale</source>
        <translation>Повећај X скалу</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Умањи</translation>
    </message>
    <message>
        <source>Decrease X scale</source>
        <translation>Смањи X скалу</translation>
    </message>
    <message>
        <source>To begin</source>
        <translation>На почетак</translation>
    </message>
    <message>
        <source>To end</source>
        <translation>На крај</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Претходно</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Следеће</translation>
    </message>
    <message>
        <source>Save to CSV</source>
        <translation>Сачувај у CSV</translation>
    </message>
    <message>
        <source>Save selected</source>
        <translation>Сачувај изабрано</translation>
    </message>
    <message>
        <source>Save selected to new file</source>
        <translation>Сачувај изабрано у нову датотеку</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Опозови</translation>
    </message>
    <message>
        <source>Increase Y scale</source>
        <translation>Повећај Y скалу</translation>
    </message>
    <message>
        <source>Decrease Y scale</source>
        <translation>Смањи Y скалу</translation>
    </message>
    <message>
        <source>Print selected</source>
        <translation>Штампај изабрано</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Статистика</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Анализа</translation>
    </message>
    <message>
        <source>Cloud</source>
        <translation>Облак</translation>
    </message>
    <message>
        <source>Play video</source>
        <translation>Пусти видео</translation>
    </message>
</context>
<context>
    <name>MonthNames</name>
    <message>
        <source>Jan</source>
        <translation>Јан</translation>
    </message>
    <message>
        <source>Feb</source>
        <translation>Феб</translation>
    </message>
    <message>
        <source>Mar</source>
        <translation>Мар</translation>
    </message>
    <message>
        <source>Apr</source>
        <translation>Апр</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Мај</translation>
    </message>
    <message>
        <source>Jun</source>
        <translation>Јун</translation>
    </message>
    <message>
        <source>Jul</source>
        <translation>Јул</translation>
    </message>
    <message>
        <source>Aug</source>
        <translation>Авг</translation>
    </message>
    <message>
        <source>Sep</source>
        <translation>Сеп</translation>
    </message>
    <message>
        <source>Oct</source>
        <translation>Окт</translation>
    </message>
    <message>
        <source>Nov</source>
        <translation>Нов</translation>
    </message>
    <message>
        <source>Dec</source>
        <translation>Дец</translation>
    </message>
</context>
<context>
    <name>MultiPlotWidget</name>
    <message>
        <source>Area</source>
        <translation>Површина</translation>
    </message>
    <message>
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Интензитет</translation>
    </message>
    <message>
        <source>r.u.</source>
        <translation>рел. јед.</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Енергија</translation>
    </message>
    <message>
        <source>10E-2 J</source>
        <translation type="vanished">10E-2 J</translation>
    </message>
    <message>
        <source>Area deviation</source>
        <translation>Одступање површине</translation>
    </message>
    <message>
        <source>Entropy</source>
        <translation>Ентропија</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Mid area</source>
        <translation>Средња површина</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Време</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Ознака</translation>
    </message>
</context>
<context>
    <name>NeuroReport</name>
    <message>
        <source>The level of psychodynamics</source>
        <translation>Ниво психодинамике</translation>
    </message>
    <message>
        <source>Neurodynamic characteristics</source>
        <translation>Неуродинамичке карактеристике</translation>
    </message>
    <message>
        <source>Dominance of arousal processes</source>
        <translation>Превага процеса ексцитације</translation>
    </message>
    <message>
        <source>Dominance of inhibition processes</source>
        <translation>Превага процеса инхибиције</translation>
    </message>
    <message>
        <source>Stable psychodynamics. The nervous system is strong: the state is harmonious and steady, and most likely the person is content with life.&lt;br&gt;- Attention rests on one task and one goal.</source>
        <translation>Стабилна психодинамика. Нервни систем је снажан: стање је хармонично и постојано, и особа је највероватније задовољна животом.&lt;br&gt;- Пажња почива на једном задатку и једном циљу.</translation>
    </message>
    <message>
        <source>Mobile psychodynamics. The person is busy with several tasks at once that cost energy, with too many of them, or with a few significant tasks that pull attention in different directions.&lt;br&gt;- Mental or physical fatigue may also keep the person from concentrating for long.</source>
        <translation>Покретна психодинамика. Особа је истовремено заокупљена са неколико задатака који троше енергију, са превише њих или са неколико значајних задатака који вуку пажњу у различитим правцима.&lt;br&gt;- Ментални или физички умор такође може спречавати особу да се дуго концентрише.</translation>
    </message>
    <message>
        <source>Unstable psychodynamics. Lability is high and the nervous system is weak: the person is very nervous, goals and thoughts jump from one to another.&lt;br&gt;- Anxiety is high; deconcentration or panic is possible.</source>
        <translation>Нестабилна психодинамика. Лабилност је висока, а нервни систем слаб: особа је веома нервозна, циљеви и мисли прескачу са једног на други.&lt;br&gt;- Анксиозност је висока; могући су деконцентрација или паника.</translation>
    </message>
    <message>
        <source>The level of self-actualization of the individual.</source>
        <translation>Ниво самоостварења личности.</translation>
    </message>
    <message>
        <source>Stability of social self-perception, the comfort of the social environment.</source>
        <translation>Стабилност друштвене самоперцепције, удобност друштвеног окружења.</translation>
    </message>
    <message>
        <source>Situational control.</source>
        <translation>Ситуациона контрола.</translation>
    </message>
    <message>
        <source>Emotional lability.</source>
        <translation>Емоционална лабилност.</translation>
    </message>
    <message>
        <source>Communication readiness.</source>
        <translation>Спремност за комуникацију.</translation>
    </message>
    <message>
        <source>Conscious-subconscious balance.</source>
        <translation>Равнотежа свесног и подсвесног.</translation>
    </message>
    <message>
        <source>The level of intellectual concentration.</source>
        <translation>Ниво интелектуалне концентрације.</translation>
    </message>
    <message>
        <source>A confident person with a definite goal.</source>
        <translation>Самоуверена особа са јасним циљем.</translation>
    </message>
    <message>
        <source>A need to show or prove oneself to too many people or in too many things.</source>
        <translation>Потреба да се особа покаже или докаже превише људима или у превише ствари.</translation>
    </message>
    <message>
        <source>Very insecure: worried about how others see the person, or in a panic over changes in life.</source>
        <translation>Веома несигурно: забринутост због тога како други виде особу или паника због промена у животу.</translation>
    </message>
    <message>
        <source>Relaxed and trusting; comfortable in the surroundings, with a definite goal.</source>
        <translation>Опуштено и с поверењем; пријатно у окружењу, са јасним циљем.</translation>
    </message>
    <message>
        <source>Several equally essential tasks keep changing the person&apos;s plans.</source>
        <translation>Неколико једнако важних задатака стално мења планове особе.</translation>
    </message>
    <message>
        <source>Stress from a lost sense of security or from global changes in life.</source>
        <translation>Стрес због изгубљеног осећаја сигурности или глобалних промена у животу.</translation>
    </message>
    <message>
        <source>At peace: no control is needed, or only the control of one definite situation.</source>
        <translation>Мир: контрола није потребна или је потребна само контрола једне одређене ситуације.</translation>
    </message>
    <message>
        <source>Too many changes at once, or random events weigh heavily.</source>
        <translation>Превише промена одједном или насумични догађаји тешко оптерећују.</translation>
    </message>
    <message>
        <source>Panic from an irrational fear or from adverse events beyond control.</source>
        <translation>Паника због ирационалног страха или неповољних догађаја ван контроле.</translation>
    </message>
    <message>
        <source>Satisfied with emotional contact; attention is on definite people.</source>
        <translation>Задовољство емоционалним контактом; пажња је на одређеним људима.</translation>
    </message>
    <message>
        <source>A mobile temperament, or several objects of emotion at once.</source>
        <translation>Покретан темперамент или неколико објеката емоција истовремено.</translation>
    </message>
    <message>
        <source>Severe stress, panic or an unstable psycho-emotional state.</source>
        <translation>Тежак стрес, паника или нестабилно психоемоционално стање.</translation>
    </message>
    <message>
        <source>Harmonious: no need to communicate, but no unwillingness either.</source>
        <translation>Хармонично: нема потребе за комуникацијом, али ни невољности.</translation>
    </message>
    <message>
        <source>A conflict between the need to communicate and not being ready for it.</source>
        <translation>Сукоб између потребе за комуникацијом и неспремности за њу.</translation>
    </message>
    <message>
        <source>A strong conflict between the need to communicate and not being ready for it, to the point of panic.</source>
        <translation>Снажан сукоб између потребе за комуникацијом и неспремности за њу, до нивоа панике.</translation>
    </message>
    <message>
        <source>Harmony and calm; no decisions that call for intuition.</source>
        <translation>Хармонија и мир; нема одлука које захтевају интуицију.</translation>
    </message>
    <message>
        <source>Anxiety from a danger that is sensed but cannot be located, or from too many disturbing things.</source>
        <translation>Анксиозност због опасности која се осећа, али се не може лоцирати, или због превише узнемирујућих ствари.</translation>
    </message>
    <message>
        <source>Prone to panic attacks; an unstable, anxious state.</source>
        <translation>Склоност нападима панике; нестабилно, анксиозно стање.</translation>
    </message>
    <message>
        <source>Full of strength; intellectual tasks are either absent or clearly defined.</source>
        <translation>Пун снаге; интелектуални задаци или не постоје или су јасно дефинисани.</translation>
    </message>
    <message>
        <source>A mobile nature, or several equally important intellectual tasks.</source>
        <translation>Покретна природа или неколико једнако важних интелектуалних задатака.</translation>
    </message>
    <message>
        <source>Deconcentration and absent-mindedness caused by stress, illness or substances.</source>
        <translation>Деконцентрација и расејаност изазване стресом, болешћу или супстанцама.</translation>
    </message>
    <message>
        <source>Depressed, or so tired that the opinion of others no longer matters.</source>
        <translation>Депресивно или толико уморно да мишљење других више није важно.</translation>
    </message>
    <message>
        <source>Exhausted: no strength left to improve comfort or relations.</source>
        <translation>Исцрпљеност: нема више снаге за побољшање удобности или односа.</translation>
    </message>
    <message>
        <source>Exhausted: situational control is not possible.</source>
        <translation>Исцрпљеност: ситуациона контрола није могућа.</translation>
    </message>
    <message>
        <source>Tired, perhaps depressed; emotions are not shown.</source>
        <translation>Уморно, можда депресивно; емоције се не показују.</translation>
    </message>
    <message>
        <source>Very tired and not ready to communicate.</source>
        <translation>Веома уморно и неспремно за комуникацију.</translation>
    </message>
    <message>
        <source>An irrational fear of a definite object, or fixation on a decision taken without data.</source>
        <translation>Ирационалан страх од одређеног објекта или фиксација на одлуку донету без података.</translation>
    </message>
    <message>
        <source>Very tired and unable to do intellectual work.</source>
        <translation>Веома уморно и неспособно за интелектуални рад.</translation>
    </message>
    <message>
        <source>A need to prove something to oneself or to close people.</source>
        <translation>Потреба да се нешто докаже себи или блиским особама.</translation>
    </message>
    <message>
        <source>A need for comfort for oneself and loved ones, for solitude or for tactile contact.</source>
        <translation>Потреба за удобношћу за себе и блиске особе, за самоћом или за додиром.</translation>
    </message>
    <message>
        <source>A need to manage and control within the family.</source>
        <translation>Потреба да се управља и контролише у породици.</translation>
    </message>
    <message>
        <source>Feelings go out to definite close people.</source>
        <translation>Осећања су усмерена ка одређеним блиским особама.</translation>
    </message>
    <message>
        <source>A need to communicate only with close people or on a definite subject.</source>
        <translation>Потреба за комуникацијом само са блиским особама или о одређеној теми.</translation>
    </message>
    <message>
        <source>Anticipating events or deciding under uncertainty in personal matters; intuitively feeling a close person.</source>
        <translation>Предвиђање догађаја или одлучивање у неизвесности у личним стварима; интуитивно осећање блиске особе.</translation>
    </message>
    <message>
        <source>Intellectual concentration for personal purposes.</source>
        <translation>Интелектуална концентрација у личне сврхе.</translation>
    </message>
    <message>
        <source>A need to show oneself as a specialist or a leader in society.</source>
        <translation>Потреба да се особа покаже као стручњак или вођа у друштву.</translation>
    </message>
    <message>
        <source>A need for an active, friendly atmosphere outside, or for a change of surroundings.</source>
        <translation>Потреба за активном, пријатељском атмосфером напољу или за променом окружења.</translation>
    </message>
    <message>
        <source>A need to manage and control in society.</source>
        <translation>Потреба да се управља и контролише у друштву.</translation>
    </message>
    <message>
        <source>Work or a life goal devoted to care and love for people.</source>
        <translation>Посао или животни циљ посвећен бризи и љубави према људима.</translation>
    </message>
    <message>
        <source>A need to communicate with society.</source>
        <translation>Потреба за комуникацијом са друштвом.</translation>
    </message>
    <message>
        <source>Anticipating events or deciding under uncertainty at work or in society.</source>
        <translation>Предвиђање догађаја или одлучивање у неизвесности на послу или у друштву.</translation>
    </message>
    <message>
        <source>Intellectual concentration for business or socially essential purposes.</source>
        <translation>Интелектуална концентрација у пословне или друштвено значајне сврхе.</translation>
    </message>
    <message>
        <source>Hyperactivity and strong emotional excitement.&lt;br&gt;- Monotonous, concentrated work is not possible now.&lt;br&gt;- Intense physical activity is needed to calm down.</source>
        <translation>Хиперактивност и снажно емоционално узбуђење.&lt;br&gt;- Монотон, концентрисан рад тренутно није могућ.&lt;br&gt;- За смиривање је потребна интензивна физичка активност.</translation>
    </message>
    <message>
        <source>Starts acting easily and quickly and suits active tasks.&lt;br&gt;- Concentrated intellectual work needs a calm setting.</source>
        <translation>Лако и брзо започиње деловање и погодна је за активне задатке.&lt;br&gt;- Концентрисаном интелектуалном раду потребно је мирно окружење.</translation>
    </message>
    <message>
        <source>A strongly inhibited state: meditation or deep concentration, or severe fatigue.&lt;br&gt;- Fast, active work is not possible now.</source>
        <translation>Снажно инхибирано стање: медитација или дубока концентрација, или тешки умор.&lt;br&gt;- Брз, активан рад тренутно није могућ.</translation>
    </message>
    <message>
        <source>Inclined to sedentary, concentrated and diligent work.&lt;br&gt;- Works best in silence with few people around.</source>
        <translation>Склоност седентарном, концентрисаном и марљивом раду.&lt;br&gt;- Најбоље ради у тишини, са мало људи около.</translation>
    </message>
    <message>
        <source>A balanced state.&lt;br&gt;- Copes with any familiar task, active or concentrated.</source>
        <translation>Уравнотежено стање.&lt;br&gt;- Излази на крај са сваким познатим задатком, активно или усредсређено.</translation>
    </message>
</context>
<context>
    <name>NewExpWidget</name>
    <message>
        <source>Experiment</source>
        <translation>Мерење</translation>
    </message>
    <message>
        <source>Calibration data doesn&apos;t exist or is obsolete. Please proceed to calibration.</source>
        <translation>Подаци калибрације не постоје или су застарели. Извршите калибрацију.</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Окружење</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Увези</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Старт</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Заустави</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Подешавања...</translation>
    </message>
    <message>
        <source>Add label</source>
        <translation>Додај ознаку</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Цео екран</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Откажи</translation>
    </message>
    <message>
        <source>&lt;b&gt;Please wait. Background evaluation.&lt;/b&gt;</source>
        <translation>&lt;b&gt;Сачекајте. Обрада у позадини.&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Full Scan</source>
        <translation>Потпуно скенирање</translation>
    </message>
    <message>
        <source>Fan</source>
        <translation>Вентилатор</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Скенирај</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Сачекајте...</translation>
    </message>
    <message>
        <source>Auto clean</source>
        <translation>Аутоматско чишћење</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Очисти</translation>
    </message>
    <message>
        <source>Ellipse up</source>
        <translation>Елипса горе</translation>
    </message>
    <message>
        <source>Analyze</source>
        <translation>Анализирај</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>Стрес-тест</translation>
    </message>
    <message>
        <source>One Finger Scan</source>
        <translation>Скенирање једног прста</translation>
    </message>
    <message>
        <source>Please select finger to scan</source>
        <translation>Изаберите прст за скенирање</translation>
    </message>
    <message>
        <source>Place your finger on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>Поставите прст на сочиво уређаја и притисните размакницу или кликните на &lt;b&gt;Скенирај&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Scan serie</source>
        <translation>Скенирај серију</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Слике</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Интервал</translation>
    </message>
    <message>
        <source> seconds</source>
        <translation> с</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Ресетуј</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Калибрација</translation>
    </message>
    <message>
        <source>Device info</source>
        <translation>Информације о уређају</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Insert the metal cylinder to the lens window of the device and click &lt;b&gt;Start&lt;/b&gt;. Before calibration clean glass surfaces with dry cloth.</source>
        <translation>Уметните метални цилиндар у прозор сочива уређаја и кликните на &lt;b&gt;Старт&lt;/b&gt;. Пре калибрације очистите стаклене површине сувом крпом.</translation>
    </message>
    <message>
        <source>Image preview</source>
        <translation>Преглед слике</translation>
    </message>
    <message>
        <source>Add a note</source>
        <translation>Додај белешку</translation>
    </message>
    <message>
        <source>Select device</source>
        <translation>Изабери уређај</translation>
    </message>
    <message>
        <source>Unable to find your %1 device!</source>
        <translation>Уређај %1 није пронађен!</translation>
    </message>
    <message>
        <source>Please connect the device to your computer now.</source>
        <translation>Сада повежите уређај са рачунаром.</translation>
    </message>
    <message>
        <source>Calibration failed!</source>
        <translation>Калибрација није успела!</translation>
    </message>
    <message>
        <source>Please check the position of the metal cylinder and both contact ends of the calibration wire and try again. If this message will appear again - please contact your dealer.</source>
        <translation>Проверите положај металног цилиндра и оба контактна краја калибрационе жице и покушајте поново. Ако се ова порука поново појави, обратите се свом продавцу.</translation>
    </message>
    <message>
        <source>Please take out the metal cylinder insert, ventilate the area around the glass electrode and put the metal cylinder insert back.</source>
        <translation>Извадите метални цилиндар, проветрите простор око стаклене електроде и вратите метални цилиндар.</translation>
    </message>
    <message numerus="yes">
        <source>Next cycle will start in %n second(s)</source>
        <translation>
            <numerusform>Следећи циклус почиње за %n секунду</numerusform>
            <numerusform>Следећи циклус почиње за %n секунде</numerusform>
            <numerusform>Следећи циклус почиње за %n секунди</numerusform>
        </translation>
    </message>
    <message>
        <source>Preparing your results</source>
        <translation>Припрема резултата</translation>
    </message>
    <message>
        <source>Please be patient. This may take a few moments.</source>
        <translation>Будите стрпљиви. Ово може потрајати неколико тренутака.</translation>
    </message>
    <message>
        <source>Recalculating fingers</source>
        <translation>Поновно израчунавање прстију</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Калибриши</translation>
    </message>
    <message>
        <source>New</source>
        <extracomment>Legend name of the series being measured now (the new data), not the command &quot;New&quot;</extracomment>
        <translation>Ново</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Приказ</translation>
    </message>
    <message>
        <source>Place item on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>Поставите предмет на сочиво уређаја и притисните размакницу или кликните на &lt;b&gt;Скенирај&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Calculation and visualization not available in offline mode. Conduct Corvane scan offline and log into the %1 software to view results.</source>
        <translation>Израчунавање и визуелизација нису доступни у режиму ван мреже. Обавите Corvane скенирање ван мреже и пријавите се у софтвер %1 да бисте видели резултате.</translation>
    </message>
    <message>
        <source>Select directory containing finger images</source>
        <translation>Изаберите фасциклу са сликама прстију</translation>
    </message>
    <message>
        <source>Scan complete. Please click &lt;b&gt;Analyze&lt;/b&gt; to submit.</source>
        <translation>Скенирање је завршено. Кликните на &lt;b&gt;Анализирај&lt;/b&gt; да бисте послали податке.</translation>
    </message>
    <message>
        <source>Please wait %1 seconds...</source>
        <translation>Сачекајте %1 с...</translation>
    </message>
    <message>
        <source>Place your &lt;b&gt;%1&lt;/b&gt; on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>Поставите &lt;b&gt;%1&lt;/b&gt; на сочиво уређаја и притисните размакницу или кликните на &lt;b&gt;Скенирај&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Слика</translation>
    </message>
    <message>
        <source>Error calculating data. Please try again.</source>
        <translation>Грешка при израчунавању података. Покушајте поново.</translation>
    </message>
    <message>
        <source>Stop experiment ?</source>
        <translation>Зауставити мерење?</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Ознака</translation>
    </message>
    <message>
        <source>Please enter label</source>
        <translation>Унесите ознаку</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Питање</translation>
    </message>
    <message>
        <source>Change current finger and recalculate?</source>
        <translation>Променити тренутни прст и поново израчунати?</translation>
    </message>
    <message>
        <source>Remove finger image?</source>
        <translation>Уклонити слику прста?</translation>
    </message>
    <message>
        <source>Fan (%1)</source>
        <translation>Вентилатор (%1)</translation>
    </message>
    <message>
        <source>No image</source>
        <translation>Нема слике</translation>
    </message>
    <message>
        <source>Calibration complete.</source>
        <translation>Калибрација је завршена.</translation>
    </message>
    <message>
        <source>The camera emulator cannot be calibrated: its glow does not follow the power. A run only checks its pictures against the calibration values the service gives for it.</source>
        <translation>Емулатор камере не може да се калибрише: његов сјај не прати снагу. Покретање само проверава његове слике према калибрационим вредностима које му даје сервис.</translation>
    </message>
    <message>
        <source>The fingers captured in this session are not saved yet.
Do you want to analyze the session before leaving?</source>
        <translation>Прсти снимљени у овом мерењу још нису сачувани.
Да ли желите да анализирате мерење пре изласка?</translation>
    </message>
    <message>
        <source>The session is not complete yet, so it can&apos;t be analyzed: the fingers captured so far are lost when you leave.
Discard them and leave the session?</source>
        <translation>Мерење још није потпуно, па не може да се анализира: до сада снимљени прсти се губе када изађете.
Одбацити их и изаћи из мерења?</translation>
    </message>
    <message>
        <source>The series is still being recorded and is not saved yet.
Do you want to stop it and save what it recorded?</source>
        <translation>Серија се још снима и још није сачувана.
Да ли желите да је зауставите и сачувате оно што је снимила?</translation>
    </message>
    <message>
        <source>The series is still taking pictures, and they are not saved yet.
Do you want to stop it and keep the pictures taken so far?</source>
        <translation>Серија још снима слике, а оне још нису сачуване.
Да ли желите да је зауставите и задржите досад снимљене слике?</translation>
    </message>
    <message>
        <source>The fingers captured in this session are not saved yet.
Do you want to keep the session for a later upload before leaving?</source>
        <translation>Прсти снимљени у овом мерењу још нису сачувани.
Да ли желите да пре изласка задржите мерење за касније отпремање?</translation>
    </message>
    <message>
        <source>The session is not complete yet, and the fingers captured so far are not saved.
Do you want to keep them as an offline session for a later upload?</source>
        <translation>Мерење још није завршено, а досад снимљени прсти нису сачувани.
Да ли желите да их задржите као мерење ван мреже за касније отпремање?</translation>
    </message>
    <message>
        <source>The series stopped before it recorded anything, so nothing was saved.</source>
        <translation>Серија се зауставила пре него што је било шта забележила, па ништа није сачувано.</translation>
    </message>
    <message>
        <source>The series has not recorded anything yet, so there is nothing to save.
Do you want to stop it and leave?</source>
        <translation>Серија још ништа није забележила, па нема шта да се сачува.
Да ли желите да је зауставите и изађете?</translation>
    </message>
    <message>
        <source>The series has ended, so the label was not added.</source>
        <translation>Серија је завршена, па ознака није додата.</translation>
    </message>
    <message>
        <source>Analyze (%1/%2)</source>
        <translation>Анализирај (%1/%2)</translation>
    </message>
    <message numerus="yes">
        <source>Pictures taken: %1 of the %n that Analyze needs.</source>
        <translation>
            <numerusform>Снимљене слике: %1 од %n потребних за анализу.</numerusform>
            <numerusform>Снимљене слике: %1 од %n потребних за анализу.</numerusform>
            <numerusform>Снимљене слике: %1 од %n потребних за анализу.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>NewExperimentWindow</name>
    <message>
        <source>New experiment</source>
        <translation>Ново мерење</translation>
    </message>
    <message>
        <source>Offline mode</source>
        <translation>Режим ван мреже</translation>
    </message>
    <message>
        <source>1. Enter person or environment name:</source>
        <translation>1. Унесите име особе или назив окружења:</translation>
    </message>
    <message>
        <source>Enter name, birthdate and gender of existing user exactly as the information appears in your account. If information is entered into &quot;Work Offline&quot; fields for a new user, a new profile will automatically be created upon next log-in.</source>
        <translation>Унесите име, датум рођења и пол постојећег корисника тачно онако како су наведени у вашем налогу. Ако се у поља „Ради ван мреже” унесу подаци новог корисника, нови профил ће аутоматски бити направљен при следећој пријави.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Име</translation>
    </message>
    <message>
        <source>Start typing text...</source>
        <translation>Почните да куцате текст...</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Датум рођења</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>Пол</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Мушки</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Женски</translation>
    </message>
    <message>
        <source>2. Choose scan type:</source>
        <translation>2. Изаберите врсту скенирања:</translation>
    </message>
    <message>
        <source>Full Scan</source>
        <translation>Потпуно скенирање</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>Стрес-тест</translation>
    </message>
    <message>
        <source>One Finger Scan</source>
        <translation>Скенирање једног прста</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Окружење</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Калибрација</translation>
    </message>
    <message>
        <source>Import old</source>
        <translation>Увези старо</translation>
    </message>
    <message>
        <source>Additional info</source>
        <translation>Додатне информације</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Унесите име</translation>
    </message>
    <message>
        <source>Scan has been saved. To see the results, log into the software and click &lt;b&gt;Upload&lt;/b&gt;.</source>
        <translation>Скенирање је сачувано. Да бисте видели резултате, пријавите се у софтвер и кликните на &lt;b&gt;Отпреми&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Please stop the experiment.</source>
        <translation>Зауставите мерење.</translation>
    </message>
</context>
<context>
    <name>OfWindow</name>
    <message>
        <source>Fingers</source>
        <translation>Прсти</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Сачувај као слику</translation>
    </message>
    <message>
        <source>Save all pictures</source>
        <translation>Сачувај све слике</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Статистика</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>Извези у CSV</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Слике</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>Цела слика</translation>
    </message>
    <message>
        <source>Image %1</source>
        <translation>Слика %1</translation>
    </message>
    <message>
        <source>finger</source>
        <translation>прст</translation>
    </message>
    <message>
        <source>(fingers)</source>
        <translation>(прсти)</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG датотеке (*.png)</translation>
    </message>
    <message>
        <source>Select a directory to save the pictures</source>
        <translation>Изаберите фасциклу за чување слика</translation>
    </message>
    <message>
        <source>(statistics)</source>
        <translation>(статистика)</translation>
    </message>
    <message>
        <source>%1 already exists. Replace?</source>
        <translation>%1 већ постоји. Заменити?</translation>
    </message>
    <message>
        <source>Very low</source>
        <translation>Веома низак</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Низак</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>Organs</comment>
        <translation>Нормалан</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Organs</comment>
        <translation>Висок</translation>
    </message>
    <message>
        <source>Very high</source>
        <comment>Organs</comment>
        <translation>Веома висок</translation>
    </message>
    <message>
        <source>(parameters)</source>
        <translation>(параметри)</translation>
    </message>
</context>
<context>
    <name>Organs and systems names</name>
    <message>
        <source>Yin of Heart</source>
        <translation>Јин срца</translation>
    </message>
    <message>
        <source>Yin of Lungs</source>
        <translation>Јин плућа</translation>
    </message>
    <message>
        <source>Yin of Liver</source>
        <translation>Јин јетре</translation>
    </message>
    <message>
        <source>Yin of Spleen</source>
        <translation>Јин слезине</translation>
    </message>
    <message>
        <source>Yin of Kidneys</source>
        <translation>Јин бубрега</translation>
    </message>
    <message>
        <source>Yin of Pericardium</source>
        <translation>Јин перикарда</translation>
    </message>
    <message>
        <source>Yang of Small intestine</source>
        <translation>Јанг танког црева</translation>
    </message>
    <message>
        <source>Yang of Large intestine</source>
        <translation>Јанг дебелог црева</translation>
    </message>
    <message>
        <source>Yang of Gallbladder</source>
        <translation>Јанг жучне кесе</translation>
    </message>
    <message>
        <source>Yang of Stomach</source>
        <translation>Јанг желуца</translation>
    </message>
    <message>
        <source>Yang of Triple warmer</source>
        <translation>Јанг троструког грејача</translation>
    </message>
    <message>
        <source>Yang of Bladder</source>
        <translation>Јанг мокраћне бешике</translation>
    </message>
    <message>
        <source>C1</source>
        <translation>C1</translation>
    </message>
    <message>
        <source>Cardiovascular system</source>
        <translation>Кардиоваскуларни систем</translation>
    </message>
    <message>
        <source>Heart</source>
        <translation>Срце</translation>
    </message>
    <message>
        <source>Heart (W)</source>
        <translation>Срце (W)</translation>
    </message>
    <message>
        <source>Kapha</source>
        <translation>Капха</translation>
    </message>
    <message>
        <source>Kidney</source>
        <translation>Бубрег</translation>
    </message>
    <message>
        <source>Kidney (W)</source>
        <translation>Бубрег (W)</translation>
    </message>
    <message>
        <source>L3</source>
        <translation>L3</translation>
    </message>
    <message>
        <source>Liver</source>
        <translation>Јетра</translation>
    </message>
    <message>
        <source>Liver (W)</source>
        <translation>Јетра (W)</translation>
    </message>
    <message>
        <source>Lungs</source>
        <translation>Плућа</translation>
    </message>
    <message>
        <source>Lungs (W)</source>
        <translation>Плућа (W)</translation>
    </message>
    <message>
        <source>Pitta</source>
        <translation>Пита</translation>
    </message>
    <message>
        <source>Th5</source>
        <translation>Th5</translation>
    </message>
    <message>
        <source>Urinary system</source>
        <translation>Уринарни систем</translation>
    </message>
    <message>
        <source>Vata</source>
        <translation>Вата</translation>
    </message>
</context>
<context>
    <name>OrgansParams</name>
    <message>
        <source>Element: Fire&lt;br /&gt;Control:&lt;br /&gt;- Cardiovascular system&lt;br /&gt;- Cerebral cortex&lt;br /&gt;- Hypothalamus and hypophysis&lt;br /&gt;- Vegetative organs&lt;br /&gt;- Perspiration, smell perception&lt;br /&gt;- Max – 11-13 h; min – 23-1 h&lt;!-- sep --&gt;It rules: blood circulation, the vessels and the mind. Imbalances show as palpitations, restless sleep, anxiety and excitability. Balanced, it gives joy, clear thinking and calm.</source>
        <translation>Елемент: Ватра&lt;br /&gt;Контрола:&lt;br /&gt;- Кардиоваскуларни систем&lt;br /&gt;- Кора великог мозга&lt;br /&gt;- Хипоталамус и хипофиза&lt;br /&gt;- Вегетативни органи&lt;br /&gt;- Знојење, чуло мириса&lt;br /&gt;- Макс. – 11–13 ч; мин. – 23–1 ч&lt;!-- sep --&gt;Управља крвотоком, крвним судовима и умом. Неравнотежа се испољава као лупање срца, немиран сан, анксиозност и раздражљивост. У равнотежи доноси радост, јасно размишљање и мир.</translation>
    </message>
    <message>
        <source>Element: Metal&lt;br /&gt;Control:&lt;br /&gt;- Respiratory system&lt;br /&gt;- Skin and body hair&lt;br /&gt;- Nose and throat&lt;br /&gt;- Max – 3-5 h; min – 15-17 h&lt;!-- sep --&gt;Physical Imbalances: cough, shortness of breath, frequent colds, dry skin. Emotional Imbalances: sadness, grief, withdrawal. Balanced: deep breathing, openness and the ability to let go.</source>
        <translation>Елемент: Метал&lt;br /&gt;Контрола:&lt;br /&gt;- Респираторни систем&lt;br /&gt;- Кожа и длаке на телу&lt;br /&gt;- Нос и грло&lt;br /&gt;- Макс. – 3–5 ч; мин. – 15–17 ч&lt;!-- sep --&gt;Физичке неравнотеже: кашаљ, кратак дах, честе прехладе, сува кожа. Емоционалне неравнотеже: туга, жалост, повлачење у себе. У равнотежи: дубоко дисање, отвореност и способност да се пусти.</translation>
    </message>
    <message>
        <source>Element: Wood&lt;br /&gt;Control:&lt;br /&gt;- Liver and bile production&lt;br /&gt;- Muscles and tendons&lt;br /&gt;- Eyes and vision&lt;br /&gt;- Max – 1-3 h; min – 13-15 h&lt;!-- sep --&gt;Physical Imbalances: tension of muscles, headaches, problems of digestion and vision. Emotional Imbalances: anger, irritability, frustration. Balanced: flexibility, planning and decisiveness.</source>
        <translation>Елемент: Дрво&lt;br /&gt;Контрола:&lt;br /&gt;- Јетра и стварање жучи&lt;br /&gt;- Мишићи и тетиве&lt;br /&gt;- Очи и вид&lt;br /&gt;- Макс. – 1–3 ч; мин. – 13–15 ч&lt;!-- sep --&gt;Физичке неравнотеже: напетост мишића, главобоље, проблеми са варењем и видом. Емоционалне неравнотеже: бес, раздражљивост, фрустрација. У равнотежи: флексибилност, планирање и одлучност.</translation>
    </message>
    <message>
        <source>Element: Earth&lt;br /&gt;Control:&lt;br /&gt;- Spleen and pancreas&lt;br /&gt;- Digestion and assimilation&lt;br /&gt;- Connective tissue&lt;br /&gt;- Max – 9-11 h; min – 21-23 h&lt;!-- sep --&gt;Physical Imbalances: weak digestion, fatigue, heaviness, swelling. Emotional Imbalances: worry, overthinking. Balanced: stability, concentration and care.</source>
        <translation>Елемент: Земља&lt;br /&gt;Контрола:&lt;br /&gt;- Слезина и гуштерача&lt;br /&gt;- Варење и асимилација&lt;br /&gt;- Везивно ткиво&lt;br /&gt;- Макс. – 9–11 ч; мин. – 21–23 ч&lt;!-- sep --&gt;Физичке неравнотеже: слабо варење, умор, тежина, отоци. Емоционалне неравнотеже: забринутост, претерано размишљање. У равнотежи: стабилност, концентрација и брижност.</translation>
    </message>
    <message>
        <source>Element: Water&lt;br /&gt;Control:&lt;br /&gt;- Kidneys and urinary system&lt;br /&gt;- Bones, teeth and hearing&lt;br /&gt;- Reproductive system&lt;br /&gt;- Max – 17-19 h; min – 5-7 h&lt;!-- sep --&gt;Physical Imbalances: lower back pain, cold limbs, tiredness, problems of hearing. Emotional Imbalances: fear, insecurity. Balanced: endurance, will and vitality.</source>
        <translation>Елемент: Вода&lt;br /&gt;Контрола:&lt;br /&gt;- Бубрези и уринарни систем&lt;br /&gt;- Кости, зуби и слух&lt;br /&gt;- Репродуктивни систем&lt;br /&gt;- Макс. – 17–19 ч; мин. – 5–7 ч&lt;!-- sep --&gt;Физичке неравнотеже: бол у доњем делу леђа, хладни удови, умор, проблеми са слухом. Емоционалне неравнотеже: страх, несигурност. У равнотежи: издржљивост, воља и виталност.</translation>
    </message>
    <message>
        <source>Element: Fire&lt;br /&gt;Control:&lt;br /&gt;- Protection of the heart&lt;br /&gt;- Circulation and sexual function&lt;br /&gt;- Emotional relations&lt;br /&gt;- Max – 19-21 h; min – 7-9 h&lt;!-- sep --&gt;Physical Imbalances: chest tightness, disturbed circulation. Emotional Imbalances: vulnerability, difficulty in relations. Balanced: warmth, openness and trust.</source>
        <translation>Елемент: Ватра&lt;br /&gt;Контрола:&lt;br /&gt;- Заштита срца&lt;br /&gt;- Крвоток и сексуална функција&lt;br /&gt;- Емоционални односи&lt;br /&gt;- Макс. – 19–21 ч; мин. – 7–9 ч&lt;!-- sep --&gt;Физичке неравнотеже: стезање у грудима, поремећен крвоток. Емоционалне неравнотеже: рањивост, тешкоће у односима. У равнотежи: топлина, отвореност и поверење.</translation>
    </message>
    <message>
        <source>Element: Fire&lt;br /&gt;Control:&lt;br /&gt;- Small intestine&lt;br /&gt;- Separation of the pure from the impure&lt;br /&gt;- Shoulders and neck&lt;br /&gt;- Max – 13-15 h; min – 1-3 h&lt;!-- sep --&gt;Physical Imbalances: bloating, poor absorption, pain of shoulders and neck. Emotional Imbalances: confusion, indecision. Balanced: clear judgement and discernment.</source>
        <translation>Елемент: Ватра&lt;br /&gt;Контрола:&lt;br /&gt;- Танко црево&lt;br /&gt;- Одвајање чистог од нечистог&lt;br /&gt;- Рамена и врат&lt;br /&gt;- Макс. – 13–15 ч; мин. – 1–3 ч&lt;!-- sep --&gt;Физичке неравнотеже: надимање, слаба апсорпција, бол у раменима и врату. Емоционалне неравнотеже: збуњеност, неодлучност. У равнотежи: јасно расуђивање и проницљивост.</translation>
    </message>
    <message>
        <source>Element: Metal&lt;br /&gt;Control:&lt;br /&gt;- Large intestine&lt;br /&gt;- Elimination&lt;br /&gt;- Skin, nose and teeth&lt;br /&gt;- Max – 5-7 h; min – 17-19 h&lt;!-- sep --&gt;Physical Imbalances: constipation or diarrhoea, skin problems, sinus trouble. Emotional Imbalances: holding on, stubbornness. Balanced: release and renewal.</source>
        <translation>Елемент: Метал&lt;br /&gt;Контрола:&lt;br /&gt;- Дебело црево&lt;br /&gt;- Елиминација&lt;br /&gt;- Кожа, нос и зуби&lt;br /&gt;- Макс. – 5–7 ч; мин. – 17–19 ч&lt;!-- sep --&gt;Физичке неравнотеже: опстипација или дијареја, проблеми са кожом, тегобе са синусима. Емоционалне неравнотеже: држање за прошлост, тврдоглавост. У равнотежи: отпуштање и обнова.</translation>
    </message>
    <message>
        <source>Element: Wood&lt;br /&gt;Control:&lt;br /&gt;- Gallbladder and bile&lt;br /&gt;- Sides of the body and joints&lt;br /&gt;- Sleep&lt;br /&gt;- Max – 23-1 h; min – 11-13 h&lt;!-- sep --&gt;Physical Imbalances: digestion of fats, headaches at the temples, stiff joints. Emotional Imbalances: indecision, resentment. Balanced: courage and good judgement.</source>
        <translation>Елемент: Дрво&lt;br /&gt;Контрола:&lt;br /&gt;- Жучна кеса и жуч&lt;br /&gt;- Бочне стране тела и зглобови&lt;br /&gt;- Сан&lt;br /&gt;- Макс. – 23–1 ч; мин. – 11–13 ч&lt;!-- sep --&gt;Физичке неравнотеже: варење масти, главобоље у пределу слепоочница, укоченост зглобова. Емоционалне неравнотеже: неодлучност, огорченост. У равнотежи: храброст и добро расуђивање.</translation>
    </message>
    <message>
        <source>Element: Earth&lt;br /&gt;Control:&lt;br /&gt;- Stomach&lt;br /&gt;- Appetite and digestion&lt;br /&gt;- Front of the body&lt;br /&gt;- Max – 7-9 h; min – 19-21 h&lt;!-- sep --&gt;Physical Imbalances: heartburn, nausea, disturbed appetite. Emotional Imbalances: anxiety, dissatisfaction. Balanced: groundedness and contentment.</source>
        <translation>Елемент: Земља&lt;br /&gt;Контрола:&lt;br /&gt;- Желудац&lt;br /&gt;- Апетит и варење&lt;br /&gt;- Предњи део тела&lt;br /&gt;- Макс. – 7–9 ч; мин. – 19–21 ч&lt;!-- sep --&gt;Физичке неравнотеже: горушица, мучнина, поремећен апетит. Емоционалне неравнотеже: анксиозност, незадовољство. У равнотежи: утемељеност и задовољство.</translation>
    </message>
    <message>
        <source>Element: Fire&lt;br /&gt;Control:&lt;br /&gt;- Body temperature&lt;br /&gt;- Water metabolism&lt;br /&gt;- Endocrine balance&lt;br /&gt;- Max – 21-23 h; min – 9-11 h&lt;!-- sep --&gt;Physical Imbalances: chills or heat, swelling, hormonal disturbances. Emotional Imbalances: overwhelm, lack of harmony. Balanced: adaptability and inner harmony.</source>
        <translation>Елемент: Ватра&lt;br /&gt;Контрола:&lt;br /&gt;- Телесна температура&lt;br /&gt;- Метаболизам воде&lt;br /&gt;- Ендокрина равнотежа&lt;br /&gt;- Макс. – 21–23 ч; мин. – 9–11 ч&lt;!-- sep --&gt;Физичке неравнотеже: језа или врућина, отоци, хормонски поремећаји. Емоционалне неравнотеже: преоптерећеност, недостатак хармоније. У равнотежи: прилагодљивост и унутрашња хармонија.</translation>
    </message>
    <message>
        <source>Element: Water&lt;br /&gt;Control:&lt;br /&gt;- Bladder&lt;br /&gt;- Back and spine&lt;br /&gt;- Autonomic nervous system&lt;br /&gt;- Max – 3pm – 5pm&lt;!-- sep --&gt;Physical Imbalances: back pain, frequent urination, tension along the spine. Emotional Imbalances: restlessness, jealousy. Balanced: perseverance and calm.</source>
        <translation>Елемент: Вода&lt;br /&gt;Контрола:&lt;br /&gt;- Мокраћна бешика&lt;br /&gt;- Леђа и кичма&lt;br /&gt;- Аутономни нервни систем&lt;br /&gt;- Макс. – 15–17 ч&lt;!-- sep --&gt;Физичке неравнотеже: бол у леђима, учестало мокрење, напетост дуж кичме. Емоционалне неравнотеже: немир, љубомора. У равнотежи: истрајност и мир.</translation>
    </message>
</context>
<context>
    <name>PageOptionsDialog</name>
    <message>
        <source>Page setup</source>
        <translation>Подешавање странице</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>Опште</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информације</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Формат</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Page size</source>
        <translation>Величина странице</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>Маргине</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Лево</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Горе</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Десно</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Доле</translation>
    </message>
    <message>
        <source>Page numbers</source>
        <translation>Бројеви страница</translation>
    </message>
    <message>
        <source>Show page numbers</source>
        <translation>Прикажи бројеве страница</translation>
    </message>
    <message>
        <source>Vertical position</source>
        <translation>Вертикални положај</translation>
    </message>
    <message>
        <source>Horizontal position</source>
        <translation>Хоризонтални положај</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Центар</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>Величина фонта</translation>
    </message>
    <message>
        <source> pt</source>
        <translation> pt</translation>
    </message>
    <message>
        <source>Header and footer</source>
        <translation>Заглавље и подножје</translation>
    </message>
    <message>
        <source>Header</source>
        <translation>Заглавље</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Слика</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Учитај</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Обриши</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Ширина</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Висина</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Положај</translation>
    </message>
    <message>
        <source>Footer</source>
        <translation>Подножје</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Празно</translation>
    </message>
    <message>
        <source>%1x%2 mm (%3x%4 inches)</source>
        <translation>%1x%2 mm (%3x%4 инча)</translation>
    </message>
    <message>
        <source>%1 inches</source>
        <translation>%1 инча</translation>
    </message>
    <message>
        <source>Select an image</source>
        <translation>Изаберите слику</translation>
    </message>
    <message>
        <source>JPEG (*.jpg *jpeg)
PNG (*.png)</source>
        <translation>JPEG (*.jpg *jpeg)
PNG (*.png)</translation>
    </message>
</context>
<context>
    <name>ParametersWindow</name>
    <message>
        <source>Fingers</source>
        <translation>Прсти</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Прикажи оригиналну слику</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Енергетска палета</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Контрастна палета</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Сачувај као слику</translation>
    </message>
    <message>
        <source>Energy Scan Analysis</source>
        <translation>Анализа енергетског скенирања</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Параметри</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>Извези у CSV</translation>
    </message>
    <message>
        <source>(parameters)</source>
        <translation>(параметри)</translation>
    </message>
    <message>
        <source>(fingers)</source>
        <translation>(прсти)</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG датотеке (*.png)</translation>
    </message>
    <message>
        <source>(energy scan analysis)</source>
        <translation>(анализа енергетског скенирања)</translation>
    </message>
</context>
<context>
    <name>ParamsExportDialog</name>
    <message>
        <source>Options</source>
        <translation>Опције</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Параметри</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Чакре</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Доше</translation>
    </message>
    <message>
        <source>Yin Yang</source>
        <translation>Јин-Јанг</translation>
    </message>
    <message>
        <source>Organs and systems</source>
        <translation>Органи и системи</translation>
    </message>
    <message>
        <source>Fingers and sectors</source>
        <translation>Прсти и сектори</translation>
    </message>
    <message>
        <source>Please check at least one option</source>
        <translation>Означите бар једну опцију</translation>
    </message>
</context>
<context>
    <name>ParamsReport</name>
    <message>
        <source>Parameters</source>
        <translation>Параметри</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Доше</translation>
    </message>
    <message>
        <source>Yin Yang</source>
        <translation>Јин-Јанг</translation>
    </message>
    <message>
        <source>Organs and systems</source>
        <translation>Органи и системи</translation>
    </message>
    <message>
        <source>Fingers and sectors</source>
        <translation>Прсти и сектори</translation>
    </message>
</context>
<context>
    <name>PictureFile</name>
    <message>
        <source>Can&apos;t open the picture %1: %2</source>
        <translation>Није могуће отворити слику %1: %2</translation>
    </message>
    <message>
        <source>The picture declares %1 x %2 pixels, more than the %3 million pixels a picture may have.</source>
        <translation>Слика наводи %1 x %2 пиксела, више од %3 милиона пиксела колико слика сме да има.</translation>
    </message>
    <message>
        <source>The picture is damaged or cut short.</source>
        <translation>Слика је оштећена или непотпуна.</translation>
    </message>
</context>
<context>
    <name>PropertiesDialog</name>
    <message>
        <source>Properties</source>
        <translation>Својства</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;General&lt;/font&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;Опште&lt;/font&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;File name&lt;/b&gt;</source>
        <translation>&lt;b&gt;Назив датотеке&lt;/b&gt;</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>&lt;b&gt;Created&lt;/b&gt;</source>
        <translation>&lt;b&gt;Направљено&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Modified&lt;/b&gt;</source>
        <translation>&lt;b&gt;Измењено&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;User info&lt;/font&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;Информације о кориснику&lt;/font&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Уреди</translation>
    </message>
    <message>
        <source>&lt;b&gt;Name&lt;/b&gt;</source>
        <translation>&lt;b&gt;Име&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Sex&lt;/b&gt;</source>
        <translation>&lt;b&gt;Пол&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Мушки</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Женски</translation>
    </message>
    <message>
        <source>&lt;b&gt;Birthday&lt;/b&gt;</source>
        <translation>&lt;b&gt;Датум рођења&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Add a Note&lt;/b&gt;</source>
        <translation>&lt;b&gt;Додај белешку&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Унесите име</translation>
    </message>
</context>
<context>
    <name>PvFullReport</name>
    <message>
        <source>Energy distribution</source>
        <translation>Расподела енергије</translation>
    </message>
    <message>
        <source>Energy centres</source>
        <translation>Енергетски центри</translation>
    </message>
</context>
<context>
    <name>PvReport</name>
    <message>
        <source>List empty</source>
        <translation>Листа је празна</translation>
    </message>
</context>
<context>
    <name>QApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <translation>LTR</translation>
    </message>
    <message>
        <source>Not enough free disk space</source>
        <translation>Нема довољно слободног места на диску</translation>
    </message>
    <message>
        <source>%1 requires additional free space. Please free up more disk space by deleting old or unnecessary files.

Free space %2 (%3)</source>
        <translation>Програму %1 потребно је додатно слободно место. Ослободите простор на диску брисањем старих или непотребних датотека.

Слободно место: %2 (%3)</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>Извези у CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV датотеке (*.csv)</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Сачувај као PDF</translation>
    </message>
</context>
<context>
    <name>QCoreApplication</name>
    <message>
        <source>GB</source>
        <translation>GB</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>Bytes</source>
        <translation>Бајтова</translation>
    </message>
    <message>
        <source>KB</source>
        <translation>KB</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Error</source>
        <translation>Грешка</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <extracomment>Standard button: confirms a dialog</extracomment>
        <translation>У реду</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>Standard button: closes a dialog without doing anything</extracomment>
        <translation>Откажи</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Standard button: closes a window or message</extracomment>
        <translation>Затвори</translation>
    </message>
    <message>
        <source>Save</source>
        <extracomment>Standard button: saves the changes (verb)</extracomment>
        <translation>Сачувај</translation>
    </message>
    <message>
        <source>Discard</source>
        <extracomment>Standard button: throws the changes away without saving them</extracomment>
        <translation>Не чувај</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <extracomment>Standard button: answer to a question; &amp; marks the keyboard shortcut</extracomment>
        <translation>&amp;Да</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <extracomment>Standard button: answer to a question; &amp; marks the keyboard shortcut</extracomment>
        <translation>&amp;Не</translation>
    </message>
    <message>
        <source>Abort</source>
        <extracomment>Standard button: stops the operation or the program (verb)</extracomment>
        <translation>Изађи</translation>
    </message>
    <message>
        <source>Ignore</source>
        <extracomment>Standard button: goes on despite the problem (verb)</extracomment>
        <translation>Занемари</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <extracomment>Standard button: sets the settings of the page back to their default values</extracomment>
        <translation>Врати подразумевано</translation>
    </message>
</context>
<context>
    <name>QPrintPreviewDialog</name>
    <message>
        <source>Print</source>
        <translation>Штампај</translation>
    </message>
</context>
<context>
    <name>QuickInfoWidget</name>
    <message>
        <source>Description</source>
        <translation>Опис</translation>
    </message>
</context>
<context>
    <name>RColorPicker</name>
    <message>
        <source>Select...</source>
        <translation>Изабери...</translation>
    </message>
</context>
<context>
    <name>RColorPickerPopup</name>
    <message>
        <source>Standard</source>
        <translation>Стандардне</translation>
    </message>
    <message>
        <source>More...</source>
        <translation>Још...</translation>
    </message>
</context>
<context>
    <name>RemoteDeviceTuner</name>
    <message>
        <source>Device connected</source>
        <translation>Уређај је повезан</translation>
    </message>
    <message>
        <source>Device disconnected</source>
        <translation>Уређај је искључен</translation>
    </message>
    <message>
        <source>Connecting to host</source>
        <translation>Повезивање са хостом</translation>
    </message>
    <message>
        <source>Remote connection established</source>
        <translation>Удаљена веза је успостављена</translation>
    </message>
    <message>
        <source>Remote connection closed</source>
        <translation>Удаљена веза је затворена</translation>
    </message>
    <message>
        <source>Connection error: %1</source>
        <translation>Грешка везе: %1</translation>
    </message>
    <message>
        <source>Set image process parameters...</source>
        <translation>Постављање параметара обраде слике...</translation>
    </message>
    <message>
        <source>Read bytes... %1</source>
        <translation>Читање бајтова... %1</translation>
    </message>
    <message>
        <source>Write bytes... %1</source>
        <translation>Уписивање бајтова... %1</translation>
    </message>
    <message>
        <source>The relay service at %1 could not be reached (%2). Check the internet connection and that no firewall or proxy blocks %3; new attempts follow.</source>
        <translation>Услуга преноса на %1 није била доступна (%2). Проверите интернет везу и да заштитни зид или прокси не блокира %3; следе нови покушаји.</translation>
    </message>
    <message>
        <source>the connection closed</source>
        <translation>веза је затворена</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>Can&apos;t create the PDF document.</source>
        <translation>Није могуће направити PDF документ.</translation>
    </message>
    <message>
        <source>Can&apos;t write %1: %2</source>
        <translation>Није могуће уписати %1: %2</translation>
    </message>
    <message>
        <source>Can&apos;t create the page pictures.</source>
        <translation>Није могуће направити слике страница.</translation>
    </message>
</context>
<context>
    <name>Report names</name>
    <message>
        <source>params.html</source>
        <translation>params.html</translation>
    </message>
    <message>
        <source>pv_report.html</source>
        <translation>pv_report.html</translation>
    </message>
    <message>
        <source>pv_energy_full.html</source>
        <translation>pv_energy_full.html</translation>
    </message>
    <message>
        <source>pv_compare.html</source>
        <translation>pv_compare.html</translation>
    </message>
</context>
<context>
    <name>ResizeImageDialog</name>
    <message>
        <source>Image width</source>
        <translation>Ширина слике</translation>
    </message>
    <message>
        <source>Image height</source>
        <translation>Висина слике</translation>
    </message>
    <message>
        <source>Keep ratio</source>
        <translation>Задржи однос</translation>
    </message>
    <message>
        <source>Resize image</source>
        <translation>Промени величину слике</translation>
    </message>
</context>
<context>
    <name>ResultWindows</name>
    <message>
        <source>Can&apos;t write %1.</source>
        <translation>Није могуће уписати %1.</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>Извези у CSV</translation>
    </message>
    <message>
        <source>The CSV file could not be written.</source>
        <translation>CSV датотеку није могуће уписати.</translation>
    </message>
</context>
<context>
    <name>SEBContainerWidget</name>
    <message>
        <source>L</source>
        <comment>Side</comment>
        <translation>Л</translation>
    </message>
    <message>
        <source>R</source>
        <comment>Side</comment>
        <translation>Д</translation>
    </message>
</context>
<context>
    <name>Scanner</name>
    <message>
        <source>Every 1 second</source>
        <translation>Сваке секунде</translation>
    </message>
    <message>
        <source>Every %1 seconds</source>
        <translation>Сваких %1 с</translation>
    </message>
    <message>
        <source>Can&apos;t create experiment on server, please contact administrator.</source>
        <translation>Није могуће направити мерење на серверу, обратите се администратору.</translation>
    </message>
    <message>
        <source>The server refused to create the experiment (error %1).</source>
        <translation>Сервер је одбио да направи мерење (грешка %1).</translation>
    </message>
    <message>
        <source>Error connect to server.
Please check internet connection.</source>
        <translation>Грешка при повезивању са сервером.
Проверите интернет везу.</translation>
    </message>
    <message>
        <source>The server did not accept the finger image (error %1). Please scan the finger again.</source>
        <translation>Сервер није прихватио слику прста (грешка %1). Скенирајте прст поново.</translation>
    </message>
    <message>
        <source>Can&apos;t store the finger image in the cache folder.</source>
        <translation type="vanished">Није могуће сачувати слику прста у фасциклу кеша.</translation>
    </message>
    <message>
        <source>Can&apos;t create the series journal %1.</source>
        <translation type="vanished">Није могуће направити дневник серије %1.</translation>
    </message>
    <message>
        <source>Video recording stopped: %1</source>
        <translation>Снимање видеа је заустављено: %1</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>Динамички</translation>
    </message>
    <message>
        <source>Can&apos;t start video recording: %1</source>
        <translation>Није могуће започети снимање видеа: %1</translation>
    </message>
    <message>
        <source>Can&apos;t finish the video: %1</source>
        <translation>Није могуће завршити видео: %1</translation>
    </message>
    <message>
        <source>Can&apos;t write the experiment to %1.</source>
        <translation type="vanished">Није могуће уписати мерење у %1.</translation>
    </message>
    <message>
        <source>Can&apos;t write the finger picture %1: %2. The finger was not taken; scan it again when there is room on the disk.</source>
        <translation>Није могуће уписати слику прста %1: %2. Прст није преузет; скенирајте га поново када на диску буде места.</translation>
    </message>
    <message>
        <source>Can&apos;t write the series journal %1: %2. The series did not start.</source>
        <translation>Није могуће уписати дневник серије %1: %2. Серија није покренута.</translation>
    </message>
    <message>
        <source>Can&apos;t write the series journal %1: %2. The series stopped; the rows recorded before are kept.</source>
        <translation>Није могуће уписати дневник серије %1: %2. Серија је заустављена; раније забележени редови су сачувани.</translation>
    </message>
    <message>
        <source>Can&apos;t write the experiment to %1: %2</source>
        <translation>Није могуће уписати мерење у %1: %2</translation>
    </message>
    <message>
        <source>The series was not uploaded: %1 It is kept with the offline experiments for a later upload.</source>
        <translation>Серија није отпремљена: %1 Задржана је међу мерењима ван мреже за касније отпремање.</translation>
    </message>
    <message>
        <source>The picture from the camera could not be analysed, so nothing was captured. Check the camera&apos;s connection and scan again.</source>
        <translation>Слика са камере није могла да се анализира, па ништа није снимљено. Проверите везу камере и скенирајте поново.</translation>
    </message>
    <message>
        <source>Can&apos;t write the session journal %1. The session did not start.</source>
        <translation>Дневник мерења %1 не може да се упише. Мерење није започето.</translation>
    </message>
    <message>
        <source>The folder %1 holds no pictures this session can import.</source>
        <translation>Фасцикла %1 не садржи слике које ова сесија може да увезе.</translation>
    </message>
    <message>
        <source>The session journal could not be set right either: after a crash, the session offered may differ from this one.</source>
        <translation type="vanished">Ни дневник мерења није могао да се исправи: после пада програма понуђено мерење може да се разликује од овог.</translation>
    </message>
    <message>
        <source>Can&apos;t write the session journal %1. The finger was not taken; scan it again when there is room on the disk.</source>
        <translation>Дневник мерења %1 не може да се упише. Прст није преузет; скенирајте га поново када на диску буде места.</translation>
    </message>
    <message>
        <source>The session journal %1 could not be set right either, so nothing more is written to it and no finger is taken until it can be written anew. Save the session to keep the fingers taken.</source>
        <translation>Ни дневник мерења %1 није могао да се исправи, па се у њега више ништа не уписује и ниједан прст се не преузима док не може поново да се упише. Сачувајте мерење да бисте задржали снимљене прсте.</translation>
    </message>
</context>
<context>
    <name>SelectDeviceDialog</name>
    <message>
        <source>Select device</source>
        <translation>Изабери уређај</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Аутоматски</translation>
    </message>
    <message>
        <source>Select from list:</source>
        <translation>Изаберите са листе:</translation>
    </message>
    <message>
        <source>Device type</source>
        <translation>Врста уређаја</translation>
    </message>
    <message>
        <source>Device name</source>
        <translation>Назив уређаја</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Опис</translation>
    </message>
    <message>
        <source>Selected device:
%1 (%2)</source>
        <translation>Изабрани уређај:
%1 (%2)</translation>
    </message>
    <message>
        <source>The device is not connected at the moment.</source>
        <translation>Уређај тренутно није повезан.</translation>
    </message>
    <message>
        <source>Please select suitable device</source>
        <translation>Изаберите одговарајући уређај</translation>
    </message>
    <message>
        <source>The first device that this connection finds is opened.</source>
        <translation>Отвара се први уређај који ова веза пронађе.</translation>
    </message>
    <message>
        <source>Any device</source>
        <translation>Било који уређај</translation>
    </message>
</context>
<context>
    <name>SelectDirDialog</name>
    <message>
        <source>New folder</source>
        <translation>Нова фасцикла</translation>
    </message>
    <message>
        <source>Enter folder name</source>
        <translation>Унесите назив фасцикле</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Име</translation>
    </message>
    <message>
        <source>Please select valid directory</source>
        <translation>Изаберите важећу фасциклу</translation>
    </message>
</context>
<context>
    <name>SeriesWindow</name>
    <message>
        <source>View</source>
        <translation>Приказ</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Штампај</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Питање</translation>
    </message>
    <message>
        <source>The file has been modified.
Do you want to save your changes?</source>
        <translation>Датотека је измењена.
Да ли желите да сачувате измене?</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Грешка</translation>
    </message>
    <message>
        <source>The session could not be saved; the window stays open.
%1</source>
        <translation>Сесију није могуће сачувати; прозор остаје отворен.
%1</translation>
    </message>
    <message>
        <source>Cut selected ?</source>
        <translation>Исећи изабрано?</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Сачувај као слику</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG датотеке (*.png)</translation>
    </message>
</context>
<context>
    <name>ServiceCode</name>
    <message>
        <source>The server refused the experiment (code %1).</source>
        <translation>Сервер је одбио мерење (код %1).</translation>
    </message>
    <message>
        <source>The server&apos;s answer could not be read.</source>
        <translation>Одговор сервера није могуће прочитати.</translation>
    </message>
</context>
<context>
    <name>ServiceMessages</name>
    <message>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>Грешка при повезивању са сервером. Проверите интернет везу.</translation>
    </message>
    <message>
        <source>Invalid login or password. Please try again.</source>
        <translation>Неисправно корисничко име или лозинка. Покушајте поново.</translation>
    </message>
    <message>
        <source>Incorrect password, please try again.</source>
        <translation>Нетачна лозинка, покушајте поново.</translation>
    </message>
    <message>
        <source>Access denied.</source>
        <translation>Приступ је одбијен.</translation>
    </message>
    <message>
        <source>Please check internet connection.</source>
        <translation>Проверите интернет везу.</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Подешавања</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Тема</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Аутоматски</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Ручно</translation>
    </message>
    <message>
        <source>Light</source>
        <extracomment>Theme name: the bright colour scheme, the opposite of Dark</extracomment>
        <translation>Светла</translation>
    </message>
    <message>
        <source>Dark</source>
        <extracomment>Theme name: the dark colour scheme, the opposite of Light</extracomment>
        <translation>Тамна</translation>
    </message>
    <message>
        <source>Large toolbar icons</source>
        <translation>Велике иконе на траци алата</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Чакре</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>Нервни центри</translation>
    </message>
    <message>
        <source>Colored view</source>
        <translation>Приказ у боји</translation>
    </message>
    <message>
        <source>Simple view</source>
        <translation>Једноставан приказ</translation>
    </message>
    <message>
        <source>Plots</source>
        <translation>Графикони</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Боје</translation>
    </message>
    <message>
        <source>Plot parameters</source>
        <translation>Параметри графикона</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>Величина фонта</translation>
    </message>
    <message>
        <source> pt</source>
        <translation> pt</translation>
    </message>
    <message>
        <source>Graduation</source>
        <translation>Подела скале</translation>
    </message>
    <message>
        <source>Precission</source>
        <translation>Прецизност</translation>
    </message>
    <message>
        <source>Show seconds</source>
        <translation>Прикажи секунде</translation>
    </message>
    <message>
        <source>Show points</source>
        <translation>Прикажи тачке</translation>
    </message>
    <message>
        <source>Labels color</source>
        <translation>Боја ознака</translation>
    </message>
    <message>
        <source>Selected color</source>
        <translation>Боја избора</translation>
    </message>
</context>
<context>
    <name>ShareButton</name>
    <message>
        <source>Share picture</source>
        <translation>Подели слику</translation>
    </message>
    <message>
        <source>E-Mail</source>
        <translation>Е-пошта</translation>
    </message>
    <message>
        <source>Error sharing.</source>
        <translation>Грешка при дељењу.</translation>
    </message>
    <message>
        <source>Message sent.</source>
        <translation>Порука је послата.</translation>
    </message>
    <message>
        <source>Please enter email address</source>
        <translation>Унесите адресу е-поште</translation>
    </message>
    <message>
        <source>Please enter recipient email address.</source>
        <translation>Унесите адресу е-поште примаоца.</translation>
    </message>
    <message>
        <source>Invalid email address.</source>
        <translation>Неисправна адреса е-поште.</translation>
    </message>
</context>
<context>
    <name>SingleExperimentWindow</name>
    <message>
        <source>toolBar</source>
        <translation>toolBar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сачувај</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Информације</translation>
    </message>
    <message>
        <source>the session can&apos;t be shown</source>
        <translation>сесију није могуће приказати</translation>
    </message>
</context>
<context>
    <name>SmallTextEditorWidget</name>
    <message>
        <source>Bold</source>
        <translation>Подебљано</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Курзив</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>Поравнај лево</translation>
    </message>
    <message>
        <source>Align center</source>
        <translation>Поравнај по средини</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>Поравнај десно</translation>
    </message>
    <message>
        <source>Font color</source>
        <translation>Боја фонта</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Позадина</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Фонт</translation>
    </message>
    <message>
        <source>Select font</source>
        <translation>Изаберите фонт</translation>
    </message>
</context>
<context>
    <name>ThemeProxyStyle</name>
    <message>
        <source>More</source>
        <translation>Још</translation>
    </message>
</context>
<context>
    <name>TrackerWidget</name>
    <message>
        <source>Birthday</source>
        <translation>Датум рођења</translation>
    </message>
    <message>
        <source>Date range:</source>
        <translation>Опсег датума:</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Параметар</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Енергија</translation>
    </message>
    <message>
        <source>Stress</source>
        <translation>Стрес</translation>
    </message>
    <message>
        <source>Biorhythms</source>
        <translation>Биоритмови</translation>
    </message>
    <message>
        <source>Physical cycle</source>
        <translation>Физички циклус</translation>
    </message>
    <message>
        <source>Emotional cycle</source>
        <translation>Емоционални циклус</translation>
    </message>
    <message>
        <source>Intellectual cycle</source>
        <translation>Интелектуални циклус</translation>
    </message>
    <message>
        <source>This person also has sessions outside this range: the first on %1, the last on %2.</source>
        <translation type="vanished">Ова особа има и сесије ван овог опсега: прву %1, последњу %2.</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Прикажи све</translation>
    </message>
    <message numerus="yes">
        <source>Sessions before this range: %n, on %1.</source>
        <translation>
            <numerusform>Сесије пре овог опсега: %n, %1.</numerusform>
            <numerusform>Сесије пре овог опсега: %n, %1.</numerusform>
            <numerusform>Сесије пре овог опсега: %n, %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Sessions before this range: %n, from %1 to %2.</source>
        <translation>
            <numerusform>Сесије пре овог опсега: %n, од %1 до %2.</numerusform>
            <numerusform>Сесије пре овог опсега: %n, од %1 до %2.</numerusform>
            <numerusform>Сесије пре овог опсега: %n, од %1 до %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Sessions after this range: %n, on %1.</source>
        <translation>
            <numerusform>Сесије после овог опсега: %n, %1.</numerusform>
            <numerusform>Сесије после овог опсега: %n, %1.</numerusform>
            <numerusform>Сесије после овог опсега: %n, %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Sessions after this range: %n, from %1 to %2.</source>
        <translation>
            <numerusform>Сесије после овог опсега: %n, од %1 до %2.</numerusform>
            <numerusform>Сесије после овог опсега: %n, од %1 до %2.</numerusform>
            <numerusform>Сесије после овог опсега: %n, од %1 до %2.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TuneDeviceDialog</name>
    <message>
        <source>Tune device</source>
        <translation>Подешавање уређаја</translation>
    </message>
</context>
<context>
    <name>UploadModel</name>
    <message>
        <source>Name</source>
        <translation>Име</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Статус</translation>
    </message>
    <message>
        <source>Error loading file %1</source>
        <translation>Грешка при учитавању датотеке %1</translation>
    </message>
    <message>
        <source>Not uploaded</source>
        <translation>Није отпремљено</translation>
    </message>
    <message>
        <source>Uploaded</source>
        <translation>Отпремљено</translation>
    </message>
    <message>
        <source>Uploading...</source>
        <translation>Отпремање...</translation>
    </message>
</context>
<context>
    <name>UploadTableWidget</name>
    <message>
        <source>Delete</source>
        <translation>Обриши</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Уреди</translation>
    </message>
</context>
<context>
    <name>UploadWidget</name>
    <message>
        <source>Offline experiments</source>
        <translation>Мерења ван мреже</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Отпреми</translation>
    </message>
    <message>
        <source>Experiment data was wrong and can not be calculated.</source>
        <translation>Подаци мерења су погрешни и не могу се израчунати.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Упозорење</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Питање</translation>
    </message>
    <message>
        <source>Delete experiment?</source>
        <translation>Обрисати мерење?</translation>
    </message>
    <message>
        <source>Error saving file %1</source>
        <translation type="vanished">Грешка при чувању датотеке %1</translation>
    </message>
    <message>
        <source>Can&apos;t write the finger picture %1. The session stays as it is.</source>
        <translation>Није могуће уписати слику прста %1. Мерење остаје непромењено.</translation>
    </message>
    <message>
        <source>No session was waiting to be uploaded.</source>
        <translation>Ниједно мерење није чекало на отпремање.</translation>
    </message>
    <message>
        <source>%1 of %2 sessions uploaded.</source>
        <translation>Отпремљено мерења: %1 од %2.</translation>
    </message>
</context>
<context>
    <name>User option names</name>
    <message>
        <source>Dynamic</source>
        <translation>Динамички</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Окружење</translation>
    </message>
    <message>
        <source>Full Scan</source>
        <translation>Потпуно скенирање</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Слике</translation>
    </message>
    <message>
        <source>One Finger</source>
        <translation>Један прст</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>Стрес-тест</translation>
    </message>
    <message>
        <source>Tension mode</source>
        <translation>Режим напетости</translation>
    </message>
</context>
<context>
    <name>VideoListWindow</name>
    <message>
        <source>Videos</source>
        <translation>Видео снимци</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сачувај</translation>
    </message>
    <message>
        <source>Export frames</source>
        <translation>Извези кадрове</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Обриши</translation>
    </message>
    <message>
        <source>Please wait while exporting frames</source>
        <translation>Сачекајте, извоз кадрова је у току</translation>
    </message>
    <message>
        <source>Total number of files: &lt;b&gt;%1&lt;/b&gt; (&lt;b&gt;%2&lt;/b&gt;)</source>
        <translation>Укупан број датотека: &lt;b&gt;%1&lt;/b&gt; (&lt;b&gt;%2&lt;/b&gt;)</translation>
    </message>
    <message>
        <source>Free space: &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Слободно место: &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Select a directory to save the video</source>
        <translation>Изаберите фасциклу за чување видеа</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Грешка</translation>
    </message>
    <message>
        <source>Error exporting frames for file &quot;%1&quot;</source>
        <translation>Грешка при извозу кадрова за датотеку „%1”</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Питање</translation>
    </message>
    <message>
        <source>Delete file?</source>
        <translation>Обрисати датотеку?</translation>
    </message>
    <message>
        <source>The frames were saved in the folder %1</source>
        <translation>Кадрови су сачувани у фасциклу %1</translation>
    </message>
    <message>
        <source>Select a directory to save the frames</source>
        <translation>Изаберите фасциклу за чување кадрова</translation>
    </message>
</context>
<context>
    <name>ViewExpWidget</name>
    <message>
        <source>Full screen</source>
        <translation>Цео екран</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Извоз</translation>
    </message>
    <message>
        <source>%1 files (*.gmd);;All Files (*)</source>
        <translation>%1 датотеке (*.gmd);;Све датотеке (*)</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Сачувај као</translation>
    </message>
    <message>
        <source>Can&apos;t write %1.</source>
        <translation>Није могуће уписати %1.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
</context>
<context>
    <name>ViewFingerWindow</name>
    <message>
        <source>View finger</source>
        <translation>Приказ прста</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Копирај у оставу</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Сачувај као слику</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Штампај</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Прикажи оригиналну слику</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Енергетска палета</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Контрастна палета</translation>
    </message>
    <message>
        <source>Show sectors</source>
        <translation>Прикажи секторе</translation>
    </message>
    <message>
        <source>Show contours</source>
        <translation>Прикажи контуре</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Параметри</translation>
    </message>
    <message>
        <source>Image size</source>
        <translation>Величина слике</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Ellipse dimensions</source>
        <translation>Димензије елипсе</translation>
    </message>
    <message>
        <source>Inner circle radius</source>
        <translation>Полупречник унутрашњег круга</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Површина</translation>
    </message>
    <message>
        <source>Area (C)</source>
        <translation>Површина (К)</translation>
    </message>
    <message>
        <source>Energy (C), ×10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Енергија (К), ×10&lt;sup&gt;-2&lt;/sup&gt; џула</translation>
    </message>
    <message>
        <source>Average glow intensity</source>
        <translation>Просечан интензитет сјаја</translation>
    </message>
    <message>
        <source>Inner noise</source>
        <translation>Унутрашњи шум</translation>
    </message>
    <message>
        <source>Inner noise, %</source>
        <translation>Унутрашњи шум, %</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>Дужина унутрашње контуре</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>Полупречник унутрашње контуре</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>Дужина спољне контуре</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>Полупречник спољне контуре</translation>
    </message>
    <message>
        <source>Entropy coefficient</source>
        <translation>Коефицијент ентропије</translation>
    </message>
    <message>
        <source>Form coefficient</source>
        <translation>Коефицијент облика</translation>
    </message>
    <message>
        <source>Spectrum parameters</source>
        <translation>Параметри спектра</translation>
    </message>
    <message>
        <source>Maximum intensity</source>
        <translation>Максимални интензитет</translation>
    </message>
    <message>
        <source>Minimum intensity:</source>
        <translation>Минимални интензитет:</translation>
    </message>
    <message>
        <source>Mean intensity:</source>
        <translation>Средњи интензитет:</translation>
    </message>
    <message>
        <source>Peak intensity:</source>
        <translation>Вршни интензитет:</translation>
    </message>
    <message>
        <source>Spectrum width:</source>
        <translation>Ширина спектра:</translation>
    </message>
    <message>
        <source>&lt;b&gt;Histogram position&lt;/b&gt;</source>
        <translation>&lt;b&gt;Положај хистограма&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Intensity:</source>
        <translation>Интензитет:</translation>
    </message>
    <message>
        <source>No</source>
        <extracomment>Value shown while no histogram level is selected: none</extracomment>
        <translation>Нема</translation>
    </message>
    <message>
        <source>Pixel count:</source>
        <translation>Број пиксела:</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>Извези у CSV</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Опис</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Уређај</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>ID чипа</translation>
    </message>
    <message>
        <source>Black level</source>
        <translation>Ниво црне</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Појачање</translation>
    </message>
    <message>
        <source>Discharge energy</source>
        <translation>Енергија пражњења</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Фреквенција</translation>
    </message>
    <message>
        <source>Power level</source>
        <translation>Ниво снаге</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Главно</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Спектар</translation>
    </message>
    <message>
        <source>Isoline</source>
        <translation>Изолинија</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информације</translation>
    </message>
    <message>
        <source>Device information</source>
        <translation>Информације о уређају</translation>
    </message>
    <message>
        <source>Angle (degree)</source>
        <translation>Угао (степени)</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Растојање</translation>
    </message>
    <message>
        <source>finger</source>
        <translation>прст</translation>
    </message>
    <message>
        <source>All sectors</source>
        <translation>Сви сектори</translation>
    </message>
    <message>
        <source>Inner contour</source>
        <translation>Унутрашња контура</translation>
    </message>
    <message>
        <source>Outer contour</source>
        <translation>Спољна контура</translation>
    </message>
    <message>
        <source>Glow width</source>
        <translation>Ширина сјаја</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Назив</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>Цела слика</translation>
    </message>
    <message>
        <source>Save finger picture</source>
        <translation>Сачувај слику прста</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG датотеке (*.png)</translation>
    </message>
    <message>
        <source>Can&apos;t write %1.</source>
        <translation>Није могуће уписати %1.</translation>
    </message>
    <message>
        <source>The CSV file could not be written.</source>
        <translation>CSV датотеку није могуће уписати.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Area&lt;/b&gt; - Amount of light quanta generated by the subject in computer units - pixels.</source>
        <translation>&lt;b&gt;Површина&lt;/b&gt; – количина светлосних кваната које генерише објекат, у рачунарским јединицама – пикселима.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Area (C)&lt;/b&gt; - ratio of Area or ORA-gram glow to the Area of glow of calibration cylinder (for sector or whole image).</source>
        <translation>&lt;b&gt;Површина (К)&lt;/b&gt; – однос површине сјаја ORA-грама и површине сјаја калибрационог цилиндра (за сектор или целу слику).</translation>
    </message>
    <message>
        <source>&lt;b&gt;Normalized area &lt;/b&gt;- the ratio of ORA-gram area to the area of the inner oval.</source>
        <translation>&lt;b&gt;Нормализована површина &lt;/b&gt;– однос површине ORA-грама и површине унутрашњег овала.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Intensity&lt;/b&gt; - Averaged Energy of light emission in computer units.</source>
        <translation>&lt;b&gt;Интензитет&lt;/b&gt; – просечна енергија светлосне емисије у рачунарским јединицама.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Inner noise&lt;/b&gt; - Amount of light in the inner contour of the ORA-gram – characteristic of the organism activity.</source>
        <translation>&lt;b&gt;Унутрашњи шум&lt;/b&gt; – количина светлости у унутрашњој контури ORA-грама – показатељ активности организма.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Energy&lt;/b&gt; - Energy of light in 10&lt;sup&gt;-2&lt;/sup&gt; Joules.</source>
        <translation>&lt;b&gt;Енергија&lt;/b&gt; – енергија светлости у 10&lt;sup&gt;-2&lt;/sup&gt; џула.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Energy (C)&lt;/b&gt; - energy corrected to sectors angular size.</source>
        <translation>&lt;b&gt;Енергија (К)&lt;/b&gt; – енергија коригована за угаону величину сектора.</translation>
    </message>
    <message>
        <source>&lt;b&gt;EC (Entropy coefficient)&lt;/b&gt; - the ratio of ORA-gram external contour to the internal contour.</source>
        <translation>&lt;b&gt;КЕ (коефицијент ентропије)&lt;/b&gt; – однос спољне контуре ORA-грама и унутрашње контуре.</translation>
    </message>
    <message>
        <source>&lt;b&gt;FC (Form Coefficient)&lt;/b&gt; - is calculated according to the formula: FC = aL&lt;sup&gt;2&lt;/sup&gt;/S, where L is the length of the ORA-gram external contour and S is the ORA-gram area.</source>
        <translation>&lt;b&gt;КО (коефицијент облика)&lt;/b&gt; – израчунава се по формули: КО = aL&lt;sup&gt;2&lt;/sup&gt;/S, где је L дужина спољне контуре ORA-грама, а S површина ORA-грама.</translation>
    </message>
    <message>
        <source>Norms of the calculated parameters for sector or whole image.</source>
        <translation>Норме израчунатих параметара за сектор или целу слику.</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Вредност</translation>
    </message>
    <message>
        <source>Energy (C)</source>
        <translation>Енергија (К)</translation>
    </message>
    <message>
        <source>Very low</source>
        <translation>Веома низак</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Низак</translation>
    </message>
    <message>
        <source>Optimal</source>
        <translation>Оптималан</translation>
    </message>
    <message>
        <source>Hightened</source>
        <translation>Повишен</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Висок</translation>
    </message>
</context>
<context>
    <name>ViewLogsWindow</name>
    <message>
        <source>View logs</source>
        <translation>Приказ дневника</translation>
    </message>
    <message>
        <source>Type to search...</source>
        <translation>Куцајте за претрагу...</translation>
    </message>
    <message>
        <source>Search forward</source>
        <translation>Тражи унапред</translation>
    </message>
    <message>
        <source>Search backwards</source>
        <translation>Тражи уназад</translation>
    </message>
    <message>
        <source>Case sensitive</source>
        <translation>Разликуј велика и мала слова</translation>
    </message>
    <message>
        <source>Whole words</source>
        <translation>Целе речи</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Обриши све</translation>
    </message>
</context>
<context>
    <name>ZelGlimora</name>
    <message>
        <source>Black level [0..255]</source>
        <translation>Ниво црне [0..255]</translation>
    </message>
    <message>
        <source>Gain [0..255]</source>
        <translation>Појачање [0..255]</translation>
    </message>
    <message>
        <source>Discharge energy [0..255]</source>
        <translation>Енергија пражњења [0..255]</translation>
    </message>
    <message>
        <source>Frequency, x100 Hz</source>
        <translation>Фреквенција, x100 Hz</translation>
    </message>
</context>
<context>
    <name>ZelGlimora2</name>
    <message>
        <source>Power level [0..100]</source>
        <translation>Ниво снаге [0..100]</translation>
    </message>
</context>
<context>
    <name>cardEditDialog</name>
    <message>
        <source>Add Person</source>
        <translation>Додај особу</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Име</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>Пол</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Мушки</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Женски</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Датум рођења</translation>
    </message>
    <message>
        <source>Add a Note</source>
        <translation>Додај белешку</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Додај</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Уреди</translation>
    </message>
    <message>
        <source>Edit Person</source>
        <translation>Уреди особу</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Унесите име</translation>
    </message>
</context>
<context>
    <name>cardLabelsDialog</name>
    <message>
        <source>Labels</source>
        <translation>Ознаке</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Додај</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Уреди</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Обриши</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Питање</translation>
    </message>
    <message>
        <source>Delete label ?</source>
        <translation>Обрисати ознаку?</translation>
    </message>
</context>
<context>
    <name>common</name>
    <message>
        <source>×10&lt;sup&gt;-2&lt;/sup&gt;</source>
        <translation>×10&lt;sup&gt;-2&lt;/sup&gt;</translation>
    </message>
    <message>
        <source>×10ˉ²</source>
        <translation>×10ˉ²</translation>
    </message>
    <message>
        <source>Joules</source>
        <translation>Џули</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Енергија</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Баланс</translation>
    </message>
    <message>
        <source>No web browser could open the page. Please open this address yourself:</source>
        <translation>Ниједан веб-прегледач није могао да отвори страницу. Отворите ову адресу сами:</translation>
    </message>
    <message>
        <source>The birthday %1 is after today.</source>
        <translation>Датум рођења %1 је после данашњег дана.</translation>
    </message>
    <message>
        <source>No video player could open the video. Please open this file yourself:</source>
        <translation>Ниједан видео плејер није могао да отвори видео. Отворите ову датотеку сами:</translation>
    </message>
</context>
<context>
    <name>editCardLabelDialog</name>
    <message>
        <source>Edit label</source>
        <translation>Уреди ознаку</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Назив</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Боја</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Унесите назив</translation>
    </message>
</context>
<context>
    <name>fingercheck</name>
    <message>
        <source>Please verify that both fingers are positioned correctly - sizes of the images are too different.</source>
        <translation>Проверите да ли су оба прста исправно постављена – величине слика се превише разликују.</translation>
    </message>
    <message>
        <source>Please verify that %1 and %2 fingers are pressed with equal force and in correct position - sizes of the images are too different.</source>
        <translation>Проверите да ли су прсти (%1 и %2) притиснути једнаком снагом и у исправном положају – величине слика се превише разликују.</translation>
    </message>
    <message>
        <source>Please check the pressure and correct positioning of the %1 fingers on the electrode. Inscribed ellipse size of the thumb should not be smaller than of the other fingers.</source>
        <translation>Проверите притисак и правилан положај прстију на електроди (рука: %1). Величина уписане елипсе палца не сме бити мања него код осталих прстију.</translation>
    </message>
    <message>
        <source>Please check the pressure and correct positioning of the %1 fore, middle and ring fingers on the electrode. Sizes of the inscribed ellipse should be almost equal.</source>
        <translation>Проверите притисак и правилан положај кажипрста, средњег и домалог прста на електроди (рука: %1). Величине уписаних елипси треба да буду готово једнаке.</translation>
    </message>
    <message>
        <source>Please check the pressure and correct positioning of the %1 fingers on the electrode. Inscribed ellipse size of the little finger should not be bigger than of the other fingers.</source>
        <translation>Проверите притисак и правилан положај прстију на електроди (рука: %1). Величина уписане елипсе малог прста не сме бити већа него код осталих прстију.</translation>
    </message>
    <message>
        <source>Please check the vertical position of the blue line of %1 finger(s).</source>
        <translation>Проверите вертикални положај плаве линије за прсте: %1.</translation>
    </message>
    <message>
        <source>left and right</source>
        <translation>лева и десна</translation>
    </message>
    <message>
        <source>left</source>
        <translation>лева</translation>
    </message>
    <message>
        <source>right</source>
        <translation>десна</translation>
    </message>
</context>
</TS>
