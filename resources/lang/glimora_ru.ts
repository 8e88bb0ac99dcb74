<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>AddLabelDialog</name>
    <message>
        <source>Please enter label</source>
        <translation>Введите метку</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Метка</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Положение</translation>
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
        <translation>Изменить метку</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Введите название</translation>
    </message>
</context>
<context>
    <name>AnalysisParams</name>
    <message>
        <source>Stress</source>
        <translation>Стресс</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Энергия</translation>
    </message>
    <message>
        <source>Organs balance</source>
        <translation>Баланс органов</translation>
    </message>
    <message>
        <source>Organs disbalance, %</source>
        <translation>Дисбаланс органов, %</translation>
    </message>
    <message>
        <source>Balance left</source>
        <translation>Баланс слева</translation>
    </message>
    <message>
        <source>Balance right</source>
        <translation>Баланс справа</translation>
    </message>
    <message>
        <source>Left disbalance organs count</source>
        <translation>Число органов в дисбалансе слева</translation>
    </message>
    <message>
        <source>Right disbalance organs count</source>
        <translation>Число органов в дисбалансе справа</translation>
    </message>
    <message>
        <source>Disbalance organs count power</source>
        <translation>Мощность дисбаланса по числу органов</translation>
    </message>
    <message>
        <source>Left energy domination</source>
        <translation>Преобладание энергии слева</translation>
    </message>
    <message>
        <source>Right energy domination</source>
        <translation>Преобладание энергии справа</translation>
    </message>
    <message>
        <source>Number of organs in disbalance, N</source>
        <translation>Число органов в дисбалансе, N</translation>
    </message>
    <message>
        <source>Averaged disbalance energy,</source>
        <translation>Средняя энергия дисбаланса,</translation>
    </message>
</context>
<context>
    <name>AnalysisZonesList</name>
    <message>
        <source>Low</source>
        <comment>Stress</comment>
        <translation>Низкий</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Stress</comment>
        <translation>Оптимальный</translation>
    </message>
    <message>
        <source>Increased</source>
        <comment>Stress</comment>
        <translation>Повышенный</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Stress</comment>
        <translation>Высокий</translation>
    </message>
    <message>
        <source>Very high</source>
        <comment>Stress</comment>
        <translation>Очень высокий</translation>
    </message>
    <message>
        <source>Excessive</source>
        <comment>Stress</comment>
        <translation>Чрезмерный</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Energy</comment>
        <translation>Низкая</translation>
    </message>
    <message>
        <source>Lowered</source>
        <comment>Energy</comment>
        <translation>Пониженная</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Energy</comment>
        <translation>Оптимальная</translation>
    </message>
    <message>
        <source>Heightened</source>
        <comment>Energy</comment>
        <translation>Повышенная</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Energy</comment>
        <translation>Высокая</translation>
    </message>
    <message>
        <source>Very low</source>
        <comment>Balance</comment>
        <translation>Очень низкий</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Balance</comment>
        <translation>Низкий</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Balance</comment>
        <translation>Оптимальный</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Balance</comment>
        <translation>Высокий</translation>
    </message>
    <message>
        <source>High dominance of left hand</source>
        <translation>Сильное преобладание левой руки</translation>
    </message>
    <message>
        <source>Medium</source>
        <comment>Balance</comment>
        <translation>Средний</translation>
    </message>
    <message>
        <source>Medium dominance of left hand</source>
        <translation>Умеренное преобладание левой руки</translation>
    </message>
    <message>
        <source>Medium dominance of right hand</source>
        <translation>Умеренное преобладание правой руки</translation>
    </message>
    <message>
        <source>High dominance of right hand</source>
        <translation>Сильное преобладание правой руки</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Number of organs in disbalance</comment>
        <translation>Высокое</translation>
    </message>
    <message>
        <source>Medium</source>
        <comment>Number of organs in disbalance</comment>
        <translation>Среднее</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Number of organs in disbalance</comment>
        <translation>Оптимальное</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Disbalance energy</comment>
        <translation>Высокая</translation>
    </message>
    <message>
        <source>Medium</source>
        <comment>Disbalance energy</comment>
        <translation>Средняя</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Disbalance energy</comment>
        <translation>Оптимальная</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Доши</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Doshas</comment>
        <translation>Низкая</translation>
    </message>
    <message>
        <source>Lowered</source>
        <comment>Doshas</comment>
        <translation>Пониженная</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Doshas</comment>
        <translation>Оптимальная</translation>
    </message>
    <message>
        <source>Heightened</source>
        <comment>Doshas</comment>
        <translation>Повышенная</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Doshas</comment>
        <translation>Высокая</translation>
    </message>
</context>
<context>
    <name>AppConfig</name>
    <message>
        <source>Can&apos;t write the settings file %1: %2</source>
        <translation>Не удалось записать файл настроек %1: %2</translation>
    </message>
    <message>
        <source>the text came out incomplete; the disk may be full</source>
        <translation>записанный текст неполон; возможно, диск заполнен</translation>
    </message>
</context>
<context>
    <name>AppEngine</name>
    <message>
        <source>Show debug information</source>
        <translation>Показывать отладочную информацию</translation>
    </message>
    <message>
        <source>Session document to open</source>
        <translation>Документ сеанса для открытия</translation>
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
        <translation>Нет доступа на запись в папку данных %1. Настройки, журнал, кэш и сохранённый вход не сохраняются; программа продолжит работу без них.</translation>
    </message>
</context>
<context>
    <name>AppEngineWidgets</name>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Your changes apply until the program ends. They are saved with the next change or when the program closes, once the file can be written.</source>
        <translation>Ваши изменения действуют до завершения программы. Они будут сохранены при следующем изменении или при закрытии программы, как только файл можно будет записать.</translation>
    </message>
</context>
<context>
    <name>AuraDetailsWidget</name>
    <message>
        <source>Energy View Details</source>
        <translation>Подробности энергетических проекций</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Площадь</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Энергия</translation>
    </message>
    <message>
        <source>Average glow intensity</source>
        <translation>Средняя интенсивность свечения</translation>
    </message>
    <message>
        <source>Hover over each energy view image to select an organ or system to view.</source>
        <translation>Наведите курсор на изображение энергетической проекции, чтобы выбрать орган или систему.</translation>
    </message>
</context>
<context>
    <name>AuraWidgetPrivate</name>
    <message>
        <source>Left</source>
        <translation>Слева</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Спереди</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Справа</translation>
    </message>
</context>
<context>
    <name>BAWindow</name>
    <message>
        <source>Energy</source>
        <translation>Энергия</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Сохранить как изображение</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Сравнить</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Чакры</translation>
    </message>
    <message>
        <source>See balanced view</source>
        <translation>Показать сбалансированный вид</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>Energy field</source>
        <translation>Энергетическое поле</translation>
    </message>
    <message>
        <source>Hover over each Chakra to see description</source>
        <translation>Наведите курсор на чакру, чтобы увидеть описание</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>До</translation>
    </message>
    <message>
        <source>Before - %1</source>
        <translation>До - %1</translation>
    </message>
    <message>
        <source>After - %1</source>
        <translation>После - %1</translation>
    </message>
    <message>
        <source>Save energy field</source>
        <translation>Сохранить энергетическое поле</translation>
    </message>
    <message>
        <source>(energy field)</source>
        <translation>(энергетическое поле)</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>Файлы PNG (*.png)</translation>
    </message>
    <message>
        <source>(chakras)</source>
        <translation>(чакры)</translation>
    </message>
    <message>
        <source>Compare chakras</source>
        <translation>Сравнить чакры</translation>
    </message>
    <message>
        <source>Compare fields</source>
        <translation>Сравнить поля</translation>
    </message>
</context>
<context>
    <name>BalanceWidget</name>
    <message>
        <source>All systems</source>
        <translation>Все системы</translation>
    </message>
</context>
<context>
    <name>BiorhythmsForm</name>
    <message>
        <source>Physical cycle</source>
        <translation>Физический цикл</translation>
    </message>
    <message>
        <source>Emotional cycle</source>
        <translation>Эмоциональный цикл</translation>
    </message>
    <message>
        <source>Intellectual cycle</source>
        <translation>Интеллектуальный цикл</translation>
    </message>
    <message>
        <source>Biorhythms</source>
        <translation>Биоритмы</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Дата рождения</translation>
    </message>
    <message>
        <source>Show from</source>
        <translation>Показать с</translation>
    </message>
    <message>
        <source>to</source>
        <translation>по</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>День</translation>
    </message>
</context>
<context>
    <name>CalcScriptWindow</name>
    <message>
        <source>Script editor</source>
        <translation>Редактор скриптов</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Вывод</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Исходный код</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>Type to search parameter...</source>
        <translation>Введите название параметра для поиска...</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>Панель инструментов</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Создать</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Выполнить</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Вырезать</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Вставить</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Сохранить как</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Run all</source>
        <translation>Выполнить все</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Остановить</translation>
    </message>
    <message>
        <source>Scripts (*.js)</source>
        <translation>Скрипты (*.js)</translation>
    </message>
    <message>
        <source>Insert</source>
        <extracomment>Tool button whose menu inserts script functions and parameters into the code</extracomment>
        <translation>Вставить функцию</translation>
    </message>
    <message>
        <source>The session document %1 could not be read; it is left out.</source>
        <translation>Не удалось прочитать документ сеанса %1; он пропущен.</translation>
    </message>
    <message>
        <source>The output was cut after %1 lines.</source>
        <translation>Вывод обрезан после %1 строк.</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Изображение</translation>
    </message>
    <message>
        <source>%1[*] - %2</source>
        <translation>%1[*] - %2</translation>
    </message>
    <message>
        <source>The document has been modified.
Do you want to save your changes?</source>
        <translation>Документ был изменён.
Сохранить изменения?</translation>
    </message>
    <message>
        <source>Open script</source>
        <translation>Открыть скрипт</translation>
    </message>
    <message>
        <source>Save script</source>
        <translation>Сохранить скрипт</translation>
    </message>
    <message>
        <source>Could not open &quot;%1&quot;</source>
        <translation>Не удалось открыть «%1»</translation>
    </message>
    <message>
        <source>Could not write to file &quot;%1&quot;</source>
        <translation>Не удалось записать в файл «%1»</translation>
    </message>
    <message>
        <source>Script stopped: it ran longer than %1 s.</source>
        <translation>Скрипт остановлен: он выполнялся дольше %1 с.</translation>
    </message>
    <message>
        <source>Script stopped.</source>
        <translation>Скрипт остановлен.</translation>
    </message>
    <message>
        <source>Uncaught exception at line %1: %2</source>
        <translation>Необработанное исключение в строке %1: %2</translation>
    </message>
    <message>
        <source>&lt;b&gt;Results for %1&lt;/b&gt;</source>
        <translation>&lt;b&gt;Результаты для %1&lt;/b&gt;</translation>
    </message>
</context>
<context>
    <name>Calibrator</name>
    <message>
        <source>Error calculating data. Please try again.</source>
        <translation>Ошибка расчёта данных. Повторите попытку.</translation>
    </message>
    <message>
        <source>The camera did not answer in time. Please check its connection and try again.</source>
        <translation>Камера не ответила вовремя. Проверьте её подключение и повторите попытку.</translation>
    </message>
    <message>
        <source>Wrong position of titanium cylinder.</source>
        <translation>Неправильное положение титанового цилиндра.</translation>
    </message>
    <message>
        <source>Can&apos;t calibrate device.</source>
        <translation>Не удалось откалибровать прибор.</translation>
    </message>
    <message>
        <source>Calibration has failed. Please check the connection of the calibration cable and try again. If the problem persists - contact your local representative.</source>
        <translation>Калибровка не удалась. Проверьте подключение калибровочного кабеля и повторите попытку. Если проблема сохраняется, обратитесь к местному представителю.</translation>
    </message>
    <message>
        <source>Can&apos;t write the calibration session %1: %2</source>
        <translation>Не удалось записать калибровочное измерение %1: %2</translation>
    </message>
</context>
<context>
    <name>CaptureSettingsDialog</name>
    <message>
        <source>Capture settings</source>
        <translation>Параметры съёмки</translation>
    </message>
    <message>
        <source>Ellipse position</source>
        <translation>Положение эллипса</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Авто</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Вручную</translation>
    </message>
    <message>
        <source>Show sectors</source>
        <translation>Показать секторы</translation>
    </message>
    <message>
        <source>Reset ellipse position</source>
        <translation>Сбросить положение эллипса</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Изображение</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Копировать в буфер обмена</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Сохранить как изображение</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Показать исходное изображение</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Энергетическая палитра</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Контрастная палитра</translation>
    </message>
    <message>
        <source>Show contours</source>
        <translation>Показать контуры</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Image size</source>
        <translation>Размер изображения</translation>
    </message>
    <message>
        <source>Ellipse dimensions</source>
        <translation>Размеры эллипса</translation>
    </message>
    <message>
        <source>Inner circle radius</source>
        <translation>Радиус внутренней окружности</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Площадь</translation>
    </message>
    <message>
        <source>Normalized area</source>
        <translation>Нормализованная площадь</translation>
    </message>
    <message>
        <source>Energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Энергия, 10&lt;sup&gt;-2&lt;/sup&gt; Дж</translation>
    </message>
    <message>
        <source>Average glow intensity</source>
        <translation>Средняя интенсивность свечения</translation>
    </message>
    <message>
        <source>Inner noise</source>
        <translation>Внутренний шум</translation>
    </message>
    <message>
        <source>Inner noise, %</source>
        <translation>Внутренний шум, %</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>Длина внутреннего контура</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>Радиус внутреннего контура</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>Длина внешнего контура</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>Радиус внешнего контура</translation>
    </message>
    <message>
        <source>Entropy coefficient</source>
        <translation>Коэффициент энтропии</translation>
    </message>
    <message>
        <source>Form coefficient</source>
        <translation>Коэффициент формы</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Спектр</translation>
    </message>
    <message>
        <source>Spectrum parameters</source>
        <translation>Параметры спектра</translation>
    </message>
    <message>
        <source>Maximum intensity</source>
        <translation>Максимальная интенсивность</translation>
    </message>
    <message>
        <source>Minimum intensity:</source>
        <translation>Минимальная интенсивность:</translation>
    </message>
    <message>
        <source>Mean intensity:</source>
        <translation>Средняя интенсивность:</translation>
    </message>
    <message>
        <source>Peak intensity:</source>
        <translation>Пиковая интенсивность:</translation>
    </message>
    <message>
        <source>Spectrum width:</source>
        <translation>Ширина спектра:</translation>
    </message>
    <message>
        <source>Histogram position</source>
        <translation>Положение гистограммы</translation>
    </message>
    <message>
        <source>Intensity:</source>
        <translation>Интенсивность:</translation>
    </message>
    <message>
        <source>Pixel count:</source>
        <translation>Число пикселей:</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>ID чипа</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Серийный номер</translation>
    </message>
    <message>
        <source>Radius of the analysis area</source>
        <translation>Радиус области анализа</translation>
    </message>
    <message>
        <source>Get image</source>
        <translation>Получить изображение</translation>
    </message>
    <message>
        <source>Device parameters</source>
        <translation>Параметры прибора</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>Динамический</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Интервал</translation>
    </message>
    <message>
        <source>Record video</source>
        <translation>Записывать видео</translation>
    </message>
    <message>
        <source>Device not connected</source>
        <translation type="vanished">Прибор не подключён</translation>
    </message>
    <message>
        <source>No</source>
        <extracomment>Value of the intensity and pixel count while no histogram level is selected: none</extracomment>
        <translation type="vanished">Нет</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation type="vanished">Файлы PNG (*.png)</translation>
    </message>
</context>
<context>
    <name>CardListWidget</name>
    <message>
        <source>Card list</source>
        <translation>Список карточек</translation>
    </message>
    <message>
        <source>Type to search...</source>
        <translation>Поиск...</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Add card</source>
        <translation>Добавить карточку</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Метка</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Фильтр</translation>
    </message>
    <message>
        <source>Filter by label</source>
        <translation>Фильтр по метке</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Вставить</translation>
    </message>
    <message>
        <source>Paste experiment</source>
        <translation>Вставить измерение</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Все</translation>
    </message>
    <message>
        <source>No label</source>
        <translation>Без метки</translation>
    </message>
    <message>
        <source>Empty label</source>
        <translation>Пустая метка</translation>
    </message>
    <message>
        <source>Edit labels...</source>
        <translation>Изменить метки...</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Вопрос</translation>
    </message>
    <message>
        <source>Delete user &lt;b&gt;%1&lt;/b&gt; ?</source>
        <translation>Удалить пользователя &lt;b&gt;%1&lt;/b&gt;?</translation>
    </message>
</context>
<context>
    <name>CardsJSONModel</name>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>Пол</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Дата рождения</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Метка</translation>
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
        <translation>Номер чакры</translation>
    </message>
    <message>
        <source>Name of chakra</source>
        <translation>Название чакры</translation>
    </message>
    <message>
        <source>Name of center</source>
        <translation>Название центра</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Цвет</translation>
    </message>
    <message>
        <source>Projection onto physical level</source>
        <translation>Проекция на физический уровень</translation>
    </message>
    <message>
        <source>Key words</source>
        <translation>Ключевые слова</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>Стихия</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Энергия</translation>
    </message>
    <message>
        <source>Controlled feeling</source>
        <extracomment>Caption of the sense a chakra governs (smell, taste, sight, touch, hearing), not an emotion</extracomment>
        <translation>Управляемое чувство</translation>
    </message>
    <message>
        <source>Psychological aspects</source>
        <translation>Психологические аспекты</translation>
    </message>
    <message>
        <source>Physical aspects</source>
        <translation>Физические аспекты</translation>
    </message>
    <message>
        <source>Functional manifestations</source>
        <translation>Функциональные проявления</translation>
    </message>
    <message>
        <source>An effect from working with chakra</source>
        <translation>Эффект от работы с чакрой</translation>
    </message>
    <message>
        <source>Alternative color</source>
        <translation>Дополнительный цвет</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Выравнивание</translation>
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
        <translation>красный</translation>
    </message>
    <message>
        <source>Spine ending between anus and genitals, perineum area</source>
        <translation>Окончание позвоночника между анусом и половыми органами, область промежности</translation>
    </message>
    <message>
        <source>vital force, power, stamina</source>
        <translation>жизненная сила, мощь, выносливость</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>Земля</translation>
    </message>
    <message>
        <source>energy of Earth</source>
        <translation>энергия Земли</translation>
    </message>
    <message>
        <source>sense of smell</source>
        <translation>обоняние</translation>
    </message>
    <message>
        <source>safety, prudence, patience</source>
        <translation>безопасность, благоразумие, терпение</translation>
    </message>
    <message>
        <source>adrenal gland, skeleton, backbone</source>
        <translation>надпочечники, скелет, позвоночник</translation>
    </message>
    <message>
        <source>movement functions, endurance</source>
        <translation>двигательные функции, выносливость</translation>
    </message>
    <message>
        <source>strengthening of the immunity</source>
        <translation>укрепление иммунитета</translation>
    </message>
    <message>
        <source>reproductive systems, pelvis area</source>
        <translation>репродуктивная система, область таза</translation>
    </message>
    <message>
        <source>Svadhisthana</source>
        <translation>Свадхистхана</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>оранжевый</translation>
    </message>
    <message>
        <source>4-6 cm below the navel, at pubic bone level</source>
        <translation>На 4–6 см ниже пупка, на уровне лобковой кости</translation>
    </message>
    <message>
        <source>attractiveness, material creativity</source>
        <translation>привлекательность, материальное творчество</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>Вода</translation>
    </message>
    <message>
        <source>energy of life</source>
        <translation>энергия жизни</translation>
    </message>
    <message>
        <source>taste</source>
        <translation>вкус</translation>
    </message>
    <message>
        <source>passion, self-appraisal, fear</source>
        <translation>страсть, самооценка, страх</translation>
    </message>
    <message>
        <source>digestive apparatus, bowels</source>
        <translation>пищеварительный аппарат, кишечник</translation>
    </message>
    <message>
        <source>sexual power, will of destruction</source>
        <translation>сексуальная сила, воля к разрушению</translation>
    </message>
    <message>
        <source>spiritual growth</source>
        <translation>духовный рост</translation>
    </message>
    <message>
        <source>adrenal gland, bones, teeth, nails</source>
        <translation>надпочечники, кости, зубы, ногти</translation>
    </message>
    <message>
        <source>Manipura</source>
        <translation>Манипура</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>жёлтый</translation>
    </message>
    <message>
        <source>5-7 cm above the navel, solar plexus</source>
        <translation>На 5–7 см выше пупка, солнечное сплетение</translation>
    </message>
    <message>
        <source>will, persistence, power, resolution</source>
        <translation>воля, настойчивость, сила, решительность</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>Огонь</translation>
    </message>
    <message>
        <source>morality</source>
        <translation>нравственность</translation>
    </message>
    <message>
        <source>vision</source>
        <translation>зрение</translation>
    </message>
    <message>
        <source>self-expression, self-affirmation</source>
        <translation>самовыражение, самоутверждение</translation>
    </message>
    <message>
        <source>stomach, pancreas, excretory glands</source>
        <translation>желудок, поджелудочная железа, железы внешней секреции</translation>
    </message>
    <message>
        <source>coordination of movements</source>
        <translation>координация движений</translation>
    </message>
    <message>
        <source>enhancement of viability</source>
        <translation>повышение жизнеспособности</translation>
    </message>
    <message>
        <source>pancreas, liver, digestive system</source>
        <translation>поджелудочная железа, печень, пищеварительная система</translation>
    </message>
    <message>
        <source>Anahata</source>
        <translation>Анахата</translation>
    </message>
    <message>
        <source>green</source>
        <translation>зелёный</translation>
    </message>
    <message>
        <source>thorax centre</source>
        <translation>центр грудной клетки</translation>
    </message>
    <message>
        <source>love, kindness, compassion, harmony</source>
        <translation>любовь, доброта, сострадание, гармония</translation>
    </message>
    <message>
        <source>Air</source>
        <translation>Воздух</translation>
    </message>
    <message>
        <source>love</source>
        <translation>любовь</translation>
    </message>
    <message>
        <source>tactile organs</source>
        <translation>органы осязания</translation>
    </message>
    <message>
        <source>obligation, responsibility, empathy</source>
        <translation>долг, ответственность, сопереживание</translation>
    </message>
    <message>
        <source>cardiovascular system, circulation of the blood</source>
        <translation>сердечно-сосудистая система, кровообращение</translation>
    </message>
    <message>
        <source>love to oneself and others</source>
        <translation>любовь к себе и другим</translation>
    </message>
    <message>
        <source>feelings and emotions control</source>
        <translation>контроль чувств и эмоций</translation>
    </message>
    <message>
        <source>Vishuddha</source>
        <translation>Вишудха</translation>
    </message>
    <message>
        <source>azure</source>
        <translation>лазурный</translation>
    </message>
    <message>
        <source>base of neck, thymus</source>
        <translation>основание шеи, тимус</translation>
    </message>
    <message>
        <source>creativity, harmony, composure, self-actualization</source>
        <translation>творчество, гармония, самообладание, самореализация</translation>
    </message>
    <message>
        <source>Ether</source>
        <translation>Эфир</translation>
    </message>
    <message>
        <source>creativity</source>
        <translation>творчество</translation>
    </message>
    <message>
        <source>hearing</source>
        <translation>слух</translation>
    </message>
    <message>
        <source>emotion, inspiration, creation</source>
        <translation>эмоции, вдохновение, творчество</translation>
    </message>
    <message>
        <source>spinal cord, throat, neck</source>
        <translation>спинной мозг, горло, шея</translation>
    </message>
    <message>
        <source>breathing, sigh and utterance of sound</source>
        <translation>дыхание, вздох и произнесение звука</translation>
    </message>
    <message>
        <source>calmness, purity, clearness</source>
        <translation>спокойствие, чистота, ясность</translation>
    </message>
    <message>
        <source>thyroid, neck, throat, voice</source>
        <translation>щитовидная железа, шея, горло, голос</translation>
    </message>
    <message>
        <source>Ajna</source>
        <translation>Аджна</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>синий</translation>
    </message>
    <message>
        <source>the centre of brain, epiphysis</source>
        <translation>центр мозга, эпифиз</translation>
    </message>
    <message>
        <source>wisdom, will</source>
        <translation>мудрость, воля</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Свет</translation>
    </message>
    <message>
        <source>mind, intuition</source>
        <translation>разум, интуиция</translation>
    </message>
    <message>
        <source>intuition</source>
        <translation>интуиция</translation>
    </message>
    <message>
        <source>reason, will, intellect, logic</source>
        <translation>разум, воля, интеллект, логика</translation>
    </message>
    <message>
        <source>brain, hypophysis, hypothalamus</source>
        <translation>мозг, гипофиз, гипоталамус</translation>
    </message>
    <message>
        <source>ability to create visions</source>
        <translation>способность создавать образы</translation>
    </message>
    <message>
        <source>understanding the essence of things</source>
        <translation>понимание сути вещей</translation>
    </message>
    <message>
        <source>pituitary and Pineal glands</source>
        <translation>гипофиз и эпифиз</translation>
    </message>
    <message>
        <source>Sahasrara</source>
        <translation>Сахасрара</translation>
    </message>
    <message>
        <source>violet</source>
        <translation>фиолетовый</translation>
    </message>
    <message>
        <source>top of the head, vertex</source>
        <translation>макушка, темя</translation>
    </message>
    <message>
        <source>cosmic perception, super consciousness, unity</source>
        <translation>космическое восприятие, сверхсознание, единство</translation>
    </message>
    <message>
        <source>will, consciousness, creativity</source>
        <translation>воля, сознание, творчество</translation>
    </message>
    <message>
        <source>collective mind</source>
        <translation>коллективный разум</translation>
    </message>
    <message>
        <source>spirituality, wisdom, enlightenment</source>
        <translation>духовность, мудрость, просветление</translation>
    </message>
    <message>
        <source>brain, pineal gland, skin</source>
        <translation>мозг, эпифиз, кожа</translation>
    </message>
    <message>
        <source>superior abstract and philosophical thinking</source>
        <translation>высшее абстрактное и философское мышление</translation>
    </message>
    <message>
        <source>acquisition of abilities to super-consciousness</source>
        <translation>обретение способностей к сверхсознанию</translation>
    </message>
    <message>
        <source>hypothalamus, cerebrum, right brain hemisphere</source>
        <translation>гипоталамус, большой мозг, правое полушарие мозга</translation>
    </message>
    <message>
        <source>Nervous system center %1</source>
        <translation>Нервный центр %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Autonomic Nervous System Centers ANS Centers&lt;/b&gt;&lt;br&gt;&lt;span&gt;&amp;nbsp;&lt;/span&gt;&lt;br&gt;1. &lt;b&gt;Organs and Systems under control:&lt;/b&gt; reproductive systems, pelvis area, legs, large intestine, kidneys, bladder.&lt;br&gt;&lt;b&gt;Psychological aspects:&lt;/b&gt; safety, survival, stability, patience, material needs.&lt;br&gt;2. &lt;b&gt;Organs and Systems under control:&lt;/b&gt; adrenal gland, bones, teeth, nails, small intestine, lower back.&lt;br&gt;&lt;b&gt;Psychological aspects:&lt;/b&gt; passion, self-appraisal, fear, sexuality, relations with others.&lt;br&gt;3. &lt;b&gt;Organs and Systems under control:&lt;/b&gt; pancreas, liver, digestive system, stomach, gallbladder, spleen.&lt;br&gt;&lt;b&gt;Psychological aspects:&lt;/b&gt; self-expression, self-affirmation, will, personal power.&lt;br&gt;4. &lt;b&gt;Organs and Systems under control:&lt;/b&gt; cardiovascular system, circulation of the blood, lungs, thymus, arms.&lt;br&gt;&lt;b&gt;Physical aspects:&lt;/b&gt; heart rhythm, blood pressure, breathing.&lt;br&gt;5. &lt;b&gt;Organs and Systems under control:&lt;/b&gt; thyroid, neck, throat, voice, upper respiratory tract.&lt;br&gt;&lt;b&gt;Psychological aspects:&lt;/b&gt; emotion, inspiration, creation, communication.&lt;br&gt;6. &lt;b&gt;Organs and Systems under control:&lt;/b&gt; pituitary and pineal glands, eyes, ears, nose.&lt;br&gt;&lt;b&gt;Psychological aspects:&lt;/b&gt; reason, will, intellect, logic, intuition.&lt;br&gt;7. &lt;b&gt;Organs and Systems under control:&lt;/b&gt; hypothalamus, cerebrum, right brain hemisphere, central nervous system.&lt;br&gt;&lt;b&gt;Psychological aspects:&lt;/b&gt; spirituality, wisdom, integrity of the personality.</source>
        <translation>&lt;b&gt;Центры вегетативной нервной системы (центры ВНС)&lt;/b&gt;&lt;br&gt;&lt;span&gt;&amp;nbsp;&lt;/span&gt;&lt;br&gt;1. &lt;b&gt;Контролируемые органы и системы:&lt;/b&gt; репродуктивная система, область таза, ноги, толстый кишечник, почки, мочевой пузырь.&lt;br&gt;&lt;b&gt;Психологические аспекты:&lt;/b&gt; безопасность, выживание, стабильность, терпение, материальные потребности.&lt;br&gt;2. &lt;b&gt;Контролируемые органы и системы:&lt;/b&gt; надпочечники, кости, зубы, ногти, тонкий кишечник, поясница.&lt;br&gt;&lt;b&gt;Психологические аспекты:&lt;/b&gt; страсть, самооценка, страх, сексуальность, отношения с другими.&lt;br&gt;3. &lt;b&gt;Контролируемые органы и системы:&lt;/b&gt; поджелудочная железа, печень, пищеварительная система, желудок, желчный пузырь, селезёнка.&lt;br&gt;&lt;b&gt;Психологические аспекты:&lt;/b&gt; самовыражение, самоутверждение, воля, личная сила.&lt;br&gt;4. &lt;b&gt;Контролируемые органы и системы:&lt;/b&gt; сердечно-сосудистая система, кровообращение, лёгкие, тимус, руки.&lt;br&gt;&lt;b&gt;Физические аспекты:&lt;/b&gt; сердечный ритм, артериальное давление, дыхание.&lt;br&gt;5. &lt;b&gt;Контролируемые органы и системы:&lt;/b&gt; щитовидная железа, шея, горло, голос, верхние дыхательные пути.&lt;br&gt;&lt;b&gt;Психологические аспекты:&lt;/b&gt; эмоции, вдохновение, творчество, общение.&lt;br&gt;6. &lt;b&gt;Контролируемые органы и системы:&lt;/b&gt; гипофиз и эпифиз, глаза, уши, нос.&lt;br&gt;&lt;b&gt;Психологические аспекты:&lt;/b&gt; разум, воля, интеллект, логика, интуиция.&lt;br&gt;7. &lt;b&gt;Контролируемые органы и системы:&lt;/b&gt; гипоталамус, большой мозг, правое полушарие мозга, центральная нервная система.&lt;br&gt;&lt;b&gt;Психологические аспекты:&lt;/b&gt; духовность, мудрость, целостность личности.</translation>
    </message>
    <message>
        <source>Psychosomatic approach. Connection of energetic state of organs with psychological state.&lt;br&gt;The size of a centre on the chart shows its energy; the balance between its left and right parts shows how evenly that energy is spent.&lt;br&gt;The corridors of the chart: grey or green - norm; yellow - average deviation; red - high deviation.&lt;br&gt;The left side reflects social life (extraversion), the right side private life (introversion).&lt;br&gt;&lt;span&gt;&amp;nbsp;&lt;/span&gt;&lt;br&gt;&lt;font color=&quot;#d31145&quot;&gt;Chakra 1 - Red&lt;/font&gt;&lt;br&gt;Extreme introversion: fear of the future, insecurity.&lt;br&gt;Extreme extraversion: greed, striving for material security.&lt;br&gt;&lt;font color=&quot;#e87d1d&quot;&gt;Chakra 2 - Orange&lt;/font&gt;&lt;br&gt;Extreme introversion: guilt, low self-appraisal.&lt;br&gt;Extreme extraversion: dependence on pleasure and on others&apos; approval.&lt;br&gt;&lt;font color=&quot;#fff353&quot;&gt;Chakra 3 - Yellow&lt;/font&gt;&lt;br&gt;Extreme introversion: self-doubt, lack of will.&lt;br&gt;Extreme extraversion: striving for power and control.&lt;br&gt;&lt;font color=&quot;#00a14b&quot;&gt;Chakra 4 - Green&lt;/font&gt;&lt;br&gt;Extreme introversion: loneliness, closed feelings.&lt;br&gt;Extreme extraversion: self-sacrifice, dependence on relations.&lt;br&gt;&lt;font color=&quot;#0096d6&quot;&gt;Chakra 5 - Light blue&lt;/font&gt;&lt;br&gt;Extreme introversion: difficulty in expressing oneself.&lt;br&gt;Extreme extraversion: talkativeness, imposing one&apos;s opinion.&lt;br&gt;&lt;font color=&quot;#004693&quot;&gt;Chakra 6 - Blue&lt;/font&gt;&lt;br&gt;Extreme introversion: withdrawal into one&apos;s own ideas.&lt;br&gt;Extreme extraversion: excessive rationality, distrust of intuition.&lt;br&gt;&lt;font color=&quot;#4516a0&quot;&gt;Chakra 7 - Magenta&lt;/font&gt;&lt;br&gt;Extreme introversion: detachment from the world.&lt;br&gt;Extreme extraversion: fanaticism, loss of touch with reality.</source>
        <translation>Психосоматический подход. Связь энергетического состояния органов с психологическим состоянием.&lt;br&gt;Размер центра на диаграмме показывает его энергию; баланс между его левой и правой частями показывает, насколько равномерно расходуется эта энергия.&lt;br&gt;Коридоры диаграммы: серый или зелёный — норма; жёлтый — среднее отклонение; красный — сильное отклонение.&lt;br&gt;Левая сторона отражает социальную жизнь (экстраверсию), правая — личную жизнь (интроверсию).&lt;br&gt;&lt;span&gt;&amp;nbsp;&lt;/span&gt;&lt;br&gt;&lt;font color=&quot;#d31145&quot;&gt;Чакра 1 — красный&lt;/font&gt;&lt;br&gt;Крайняя интроверсия: страх перед будущим, неуверенность.&lt;br&gt;Крайняя экстраверсия: жадность, стремление к материальной обеспеченности.&lt;br&gt;&lt;font color=&quot;#e87d1d&quot;&gt;Чакра 2 — оранжевый&lt;/font&gt;&lt;br&gt;Крайняя интроверсия: чувство вины, низкая самооценка.&lt;br&gt;Крайняя экстраверсия: зависимость от удовольствий и от одобрения других.&lt;br&gt;&lt;font color=&quot;#fff353&quot;&gt;Чакра 3 — жёлтый&lt;/font&gt;&lt;br&gt;Крайняя интроверсия: неуверенность в себе, безволие.&lt;br&gt;Крайняя экстраверсия: стремление к власти и контролю.&lt;br&gt;&lt;font color=&quot;#00a14b&quot;&gt;Чакра 4 — зелёный&lt;/font&gt;&lt;br&gt;Крайняя интроверсия: одиночество, закрытость чувств.&lt;br&gt;Крайняя экстраверсия: самопожертвование, зависимость от отношений.&lt;br&gt;&lt;font color=&quot;#0096d6&quot;&gt;Чакра 5 — голубой&lt;/font&gt;&lt;br&gt;Крайняя интроверсия: трудности в самовыражении.&lt;br&gt;Крайняя экстраверсия: болтливость, навязывание своего мнения.&lt;br&gt;&lt;font color=&quot;#004693&quot;&gt;Чакра 6 — синий&lt;/font&gt;&lt;br&gt;Крайняя интроверсия: уход в собственные идеи.&lt;br&gt;Крайняя экстраверсия: чрезмерная рациональность, недоверие к интуиции.&lt;br&gt;&lt;font color=&quot;#4516a0&quot;&gt;Чакра 7 — пурпурный&lt;/font&gt;&lt;br&gt;Крайняя интроверсия: отрешённость от мира.&lt;br&gt;Крайняя экстраверсия: фанатизм, потеря связи с реальностью.</translation>
    </message>
</context>
<context>
    <name>ChakraParam</name>
    <message>
        <source>Energy</source>
        <translation>Энергия</translation>
    </message>
    <message>
        <source>Asymmetry</source>
        <translation>Асимметрия</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Выравнивание</translation>
    </message>
</context>
<context>
    <name>ChakraParams</name>
    <message>
        <source>Alignment</source>
        <translation>Выравнивание</translation>
    </message>
    <message>
        <source>Average energy</source>
        <translation>Средняя энергия</translation>
    </message>
</context>
<context>
    <name>ChakraWidget</name>
    <message>
        <source>Nervous center info</source>
        <translation>Сведения о нервном центре</translation>
    </message>
    <message>
        <source>Chakra info</source>
        <translation>Сведения о чакре</translation>
    </message>
</context>
<context>
    <name>ChakraWidgetPrivate</name>
    <message>
        <source>Alignment</source>
        <translation>Выравнивание</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>Работа</translation>
    </message>
    <message>
        <source>Toward others</source>
        <translation>К другим</translation>
    </message>
    <message>
        <source>Social life</source>
        <translation>Социальная жизнь</translation>
    </message>
    <message>
        <source>Extravert</source>
        <translation>Экстраверт</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Дом</translation>
    </message>
    <message>
        <source>Toward oneself</source>
        <translation>К себе</translation>
    </message>
    <message>
        <source>Inner emotions</source>
        <translation>Внутренние эмоции</translation>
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
        <translation>Слева</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Спереди</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Справа</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Чакры</translation>
    </message>
    <message>
        <source>No energy field</source>
        <translation>Нет энергетического поля</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>Нервные центры</translation>
    </message>
</context>
<context>
    <name>CompareModel</name>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Created (length)</source>
        <translation>Создано (длительность)</translation>
    </message>
</context>
<context>
    <name>CompareWindow</name>
    <message>
        <source>Compare</source>
        <translation>Сравнить</translation>
    </message>
    <message>
        <source>Experiment type</source>
        <translation>Тип измерения</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Загрузка...</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Очистить всё</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Сохранить как изображение</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Отчёт</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>Экспорт в CSV</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Статистика</translation>
    </message>
    <message>
        <source>Plots</source>
        <translation>Кривые</translation>
    </message>
    <message>
        <source>Charts</source>
        <translation>Диаграммы</translation>
    </message>
    <message>
        <source>Cloud</source>
        <translation>Облако</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;table align=&quot;center&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; style=&quot;background-color:#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;&amp;nbsp;Very low&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; style=&quot;background-color:#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td style=&quot;white-space:nowrap&quot;&gt;&amp;nbsp;Low&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; style=&quot;background-color:#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;&amp;nbsp;Optimal&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; style=&quot;background-color:#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;&amp;nbsp;High&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; style=&quot;background-color:#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;&amp;nbsp;Very High&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;table align=&quot;center&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; style=&quot;background-color:#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;&amp;nbsp;Очень низкий&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; style=&quot;background-color:#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td style=&quot;white-space:nowrap&quot;&gt;&amp;nbsp;Низкий&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; style=&quot;background-color:#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;&amp;nbsp;Оптимальный&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; style=&quot;background-color:#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;&amp;nbsp;Высокий&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; style=&quot;background-color:#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;&amp;nbsp;Очень высокий&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Neurodynamic characteristics</source>
        <translation>Нейродинамические характеристики</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Анализ</translation>
    </message>
    <message>
        <source>Energy field</source>
        <translation>Энергетическое поле</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Чакры</translation>
    </message>
    <message>
        <source>Area diagram</source>
        <translation>Диаграмма площади</translation>
    </message>
    <message>
        <source>Energy diagram</source>
        <translation>Диаграмма энергии</translation>
    </message>
    <message>
        <source>Graphs</source>
        <translation>Графики</translation>
    </message>
    <message>
        <source>Fingers</source>
        <translation>Пальцы</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Печать</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Баланс</translation>
    </message>
    <message>
        <source>Neurodynamic</source>
        <translation>Нейродинамика</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Доши</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Вопрос</translation>
    </message>
    <message>
        <source>Remove from compare ?</source>
        <translation>Убрать из сравнения?</translation>
    </message>
    <message>
        <source>Loading... (%1/%2)</source>
        <translation>Загрузка... (%1/%2)</translation>
    </message>
    <message>
        <source>Compare %1</source>
        <translation>Сравнение: %1</translation>
    </message>
    <message>
        <source>Energy reserve</source>
        <translation type="vanished">Запас энергии</translation>
    </message>
    <message>
        <source>Compare %1 - plots</source>
        <translation>Сравнение: %1 — графики</translation>
    </message>
    <message>
        <source>Compare %1 - charts</source>
        <translation>Сравнение: %1 — диаграммы</translation>
    </message>
    <message>
        <source>Compare %1 - cloud</source>
        <translation>Сравнение: %1 — облако</translation>
    </message>
    <message>
        <source>Compare energy field</source>
        <translation>Сравнить энергетическое поле</translation>
    </message>
    <message>
        <source>Compare diagram</source>
        <translation>Диаграмма сравнения</translation>
    </message>
    <message>
        <source>Balance %1</source>
        <translation>Баланс %1</translation>
    </message>
    <message>
        <source>Compare fields</source>
        <translation>Сравнить поля</translation>
    </message>
    <message>
        <source>Compare %1 Statistics</source>
        <translation>Сравнение: %1 — статистика</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>Файлы PNG (*.png)</translation>
    </message>
    <message>
        <source>Compare parameters</source>
        <translation>Сравнить параметры</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>Всё изображение</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Параметры</translation>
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
        <translation>Цветной вид</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>Нервные центры</translation>
    </message>
    <message>
        <source>Left energy</source>
        <translation>Энергия слева</translation>
    </message>
    <message>
        <source>Front energy</source>
        <translation>Энергия спереди</translation>
    </message>
    <message>
        <source>Right energy</source>
        <translation>Энергия справа</translation>
    </message>
    <message>
        <source>Chakras alignment</source>
        <translation>Выравнивание чакр</translation>
    </message>
    <message>
        <source>Nervous centers alignment</source>
        <translation>Выравнивание нервных центров</translation>
    </message>
    <message>
        <source>Comparison report</source>
        <translation>Сравнительный отчёт</translation>
    </message>
    <message>
        <source>%1 is not compared: its document has not been downloaded.</source>
        <translation>%1 не сравнивается: его документ не загружен.</translation>
    </message>
    <message>
        <source>%1 is not compared: its document can&apos;t be read (%2).</source>
        <translation>%1 не сравнивается: его документ не удаётся прочитать (%2).</translation>
    </message>
    <message>
        <source>%1 is not compared: it holds no series.</source>
        <translation>%1 не сравнивается: в нём нет серии.</translation>
    </message>
    <message>
        <source>%1 is not compared: it was measured offline and has not been analysed.</source>
        <translation>%1 не сравнивается: измерено офлайн и не проанализировано.</translation>
    </message>
    <message>
        <source>%1 is not compared: it has no results of an analysis.</source>
        <translation>%1 не сравнивается: у него нет результатов анализа.</translation>
    </message>
    <message>
        <source>%1 is compared without: %2.</source>
        <translation>%1 сравнивается без: %2.</translation>
    </message>
    <message>
        <source>%1 holds no pictures.</source>
        <translation>%1 не содержит снимков.</translation>
    </message>
    <message>
        <source>To compare sessions, choose two or more sessions of the same type in a session list and press &quot;Compare&quot; there. They are listed here, by type.</source>
        <translation>Чтобы сравнить сеансы, выберите в списке сеансов два или более сеанса одного типа и нажмите там «Сравнить». Здесь они перечислены по типам.</translation>
    </message>
    <message>
        <source>Add at least one more session of this type to compare it with.</source>
        <translation>Добавьте ещё хотя бы один сеанс этого типа, чтобы сравнить с ним.</translation>
    </message>
</context>
<context>
    <name>CustomMessageForm</name>
    <message>
        <source>Don&apos;t show this message again</source>
        <translation>Больше не показывать это сообщение</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>CustomPrintPreviewDialog</name>
    <message>
        <source>Print preview</source>
        <translation>Предварительный просмотр</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Сохранить как изображение</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Сохранить как PDF</translation>
    </message>
    <message>
        <source>Save as CSV</source>
        <translation>Сохранить как CSV</translation>
    </message>
    <message>
        <source>Can&apos;t write %1: %2</source>
        <translation>Не удалось записать %1: %2</translation>
    </message>
    <message>
        <source>Can&apos;t write %1.</source>
        <translation>Не удалось записать %1.</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Файлы PDF (*.pdf)</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>Файлы PNG (*.png)</translation>
    </message>
</context>
<context>
    <name>DataFile</name>
    <message>
        <source>%1 is no session document: it has no &quot;%2&quot; node.</source>
        <translation>%1 не является документом сеанса: в нём нет узла «%2».</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Energy field</source>
        <translation>Энергетическое поле</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Слева</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Спереди</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Справа</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Площадь</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Энергия</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Доши</translation>
    </message>
    <message>
        <source>Energy deviation</source>
        <translation>Отклонение энергии</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Отклонение</translation>
    </message>
    <message>
        <source>Yin Yang</source>
        <translation>Инь-Ян</translation>
    </message>
    <message>
        <source>Yin</source>
        <translation>Инь</translation>
    </message>
    <message>
        <source>Yang</source>
        <translation>Ян</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Баланс</translation>
    </message>
    <message>
        <source>Organs and systems</source>
        <translation>Органы и системы</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Система</translation>
    </message>
    <message>
        <source>Organ</source>
        <translation>Орган</translation>
    </message>
    <message>
        <source>Fingers and sectors</source>
        <translation>Пальцы и секторы</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Изображение</translation>
    </message>
    <message>
        <source>Finger</source>
        <translation>Палец</translation>
    </message>
    <message>
        <source>Sector</source>
        <translation>Сектор</translation>
    </message>
    <message>
        <source>Energy L</source>
        <translation>Энергия Л</translation>
    </message>
    <message>
        <source>Energy R</source>
        <translation>Энергия П</translation>
    </message>
    <message>
        <source>Form factor L</source>
        <translation>Коэффициент формы Л</translation>
    </message>
    <message>
        <source>Form factor R</source>
        <translation>Коэффициент формы П</translation>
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
        <translation>Папка данных %1 используется программой, работающей как процесс %2. Этот запуск передан ей.</translation>
    </message>
    <message>
        <source>The data folder %1 is in use by the program running as process %2 on %3. Only one program can work with a data folder: close that one first.</source>
        <translation>Папка данных %1 используется программой, работающей как процесс %2 на %3. С папкой данных может работать только одна программа: сначала закройте её.</translation>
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
        <translation>Фильтр по дате</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
</context>
<context>
    <name>DeviceConfigForm</name>
    <message>
        <source>Device config</source>
        <translation>Настройка прибора</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Изображение</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Копировать в буфер обмена</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Сохранить как изображение</translation>
    </message>
    <message>
        <source>Non filtered image</source>
        <translation>Нефильтрованное изображение</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Показать исходное изображение</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Энергетическая палитра</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Контрастная палитра</translation>
    </message>
    <message>
        <source>Show contours</source>
        <translation>Показать контуры</translation>
    </message>
    <message>
        <source>Show image center</source>
        <translation>Показать центр изображения</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Image size</source>
        <translation>Размер изображения</translation>
    </message>
    <message>
        <source>Ellipse dimensions</source>
        <translation>Размеры эллипса</translation>
    </message>
    <message>
        <source>Inner circle radius</source>
        <translation>Радиус внутренней окружности</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Площадь</translation>
    </message>
    <message>
        <source>Normalized area</source>
        <translation>Нормализованная площадь</translation>
    </message>
    <message>
        <source>Energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Энергия, 10&lt;sup&gt;-2&lt;/sup&gt; Дж</translation>
    </message>
    <message>
        <source>Average glow intensity</source>
        <translation>Средняя интенсивность свечения</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>Длина внутреннего контура</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>Радиус внутреннего контура</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>Длина внешнего контура</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>Радиус внешнего контура</translation>
    </message>
    <message>
        <source>Entropy coefficient</source>
        <translation>Коэффициент энтропии</translation>
    </message>
    <message>
        <source>Form coefficient</source>
        <translation>Коэффициент формы</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Спектр</translation>
    </message>
    <message>
        <source>Spectrum parameters</source>
        <translation>Параметры спектра</translation>
    </message>
    <message>
        <source>Maximum intensity</source>
        <translation>Максимальная интенсивность</translation>
    </message>
    <message>
        <source>Minimum intensity:</source>
        <translation>Минимальная интенсивность:</translation>
    </message>
    <message>
        <source>Mean intensity:</source>
        <translation>Средняя интенсивность:</translation>
    </message>
    <message>
        <source>Peak intensity:</source>
        <translation>Пиковая интенсивность:</translation>
    </message>
    <message>
        <source>Spectrum width:</source>
        <translation>Ширина спектра:</translation>
    </message>
    <message>
        <source>Histogram position</source>
        <translation>Положение гистограммы</translation>
    </message>
    <message>
        <source>Intensity:</source>
        <translation>Интенсивность:</translation>
    </message>
    <message>
        <source>Pixel count:</source>
        <translation>Число пикселей:</translation>
    </message>
    <message>
        <source>Show filtered spectrum</source>
        <translation>Показать фильтрованный спектр</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Результаты</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Авто</translation>
    </message>
    <message>
        <source>Connecting... Please wait.</source>
        <translation>Подключение... Пожалуйста, подождите.</translation>
    </message>
    <message>
        <source>Device info</source>
        <translation>Сведения о приборе</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>ID чипа</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Серийный номер</translation>
    </message>
    <message>
        <source>Noise filter</source>
        <translation>Фильтр шума</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Вручную</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Уровень</translation>
    </message>
    <message>
        <source>Scan</source>
        <extracomment>Title of the group of scan settings (a noun)</extracomment>
        <translation>Сканирование</translation>
    </message>
    <message>
        <source>Get image</source>
        <translation>Получить изображение</translation>
    </message>
    <message>
        <source>Read parameters</source>
        <translation>Считать параметры</translation>
    </message>
    <message>
        <source>Scan serie</source>
        <extracomment>Heading of the settings of a series of scans (a noun)</extracomment>
        <translation>Серия сканирования</translation>
    </message>
    <message>
        <source>Number of images</source>
        <translation>Число изображений</translation>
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
        <translation>Остановить</translation>
    </message>
    <message>
        <source>Device parameters</source>
        <translation>Параметры прибора</translation>
    </message>
    <message>
        <source>%1 (not connected)</source>
        <translation>%1 (не подключён)</translation>
    </message>
    <message>
        <source>Device not connected</source>
        <translation type="vanished">Прибор не подключён</translation>
    </message>
    <message>
        <source>No</source>
        <extracomment>Value of the intensity and pixel count while no histogram level is selected: none</extracomment>
        <translation type="vanished">Нет</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation type="vanished">Файлы PNG (*.png)</translation>
    </message>
    <message>
        <source>Save as CSV</source>
        <translation>Сохранить как CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Файлы CSV (*.csv)</translation>
    </message>
</context>
<context>
    <name>DeviceInfoDialog</name>
    <message>
        <source>Device info</source>
        <translation>Сведения о приборе</translation>
    </message>
    <message>
        <source>Loading device info...</source>
        <translation>Загрузка сведений о приборе...</translation>
    </message>
    <message>
        <source>Error loading data</source>
        <translation>Ошибка загрузки данных</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>ID чипа</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Неизвестно</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Серийный номер</translation>
    </message>
    <message>
        <source>Initiation date</source>
        <translation>Дата ввода в эксплуатацию</translation>
    </message>
    <message>
        <source>Last capture date</source>
        <translation>Дата последней съёмки</translation>
    </message>
    <message>
        <source>Last calibration date</source>
        <translation>Дата последней калибровки</translation>
    </message>
    <message>
        <source>Total amount of scans</source>
        <translation>Общее число сканирований</translation>
    </message>
    <message>
        <source>Total amount of captures</source>
        <translation>Общее число съёмок</translation>
    </message>
</context>
<context>
    <name>DeviceParameter</name>
    <message>
        <source>Battery</source>
        <translation>Батарея</translation>
    </message>
    <message>
        <source>Fan on</source>
        <translation>Вентилятор вкл.</translation>
    </message>
    <message>
        <source>Fan timeout</source>
        <translation>Тайм-аут вентилятора</translation>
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
        <translation>Высота</translation>
    </message>
    <message>
        <source>Device type</source>
        <translation>Тип прибора</translation>
    </message>
    <message>
        <source>Power level</source>
        <translation>Уровень мощности</translation>
    </message>
    <message>
        <source>Advance</source>
        <translation>Опережение</translation>
    </message>
    <message>
        <source>Black level</source>
        <translation>Уровень чёрного</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Синхронизация</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Частота</translation>
    </message>
    <message>
        <source>Cable</source>
        <translation>Кабель</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Версия</translation>
    </message>
    <message>
        <source>Left cut</source>
        <translation>Обрезка слева</translation>
    </message>
</context>
<context>
    <name>DeviceParametersEditor</name>
    <message>
        <source>Apply changes</source>
        <translation>Применить изменения</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Наборы настроек</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Загрузить</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Reset to defaults</source>
        <translation>Сбросить по умолчанию</translation>
    </message>
    <message>
        <source>The camera did not confirm the new parameters. Please try again.</source>
        <translation>Камера не подтвердила новые параметры. Повторите попытку.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Введите название</translation>
    </message>
    <message>
        <source>Preset with this name already exists.</source>
        <translation>Набор настроек с таким именем уже существует.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Вопрос</translation>
    </message>
    <message>
        <source>Delete preset?</source>
        <translation>Удалить набор настроек?</translation>
    </message>
    <message>
        <source>User defined</source>
        <translation>Пользовательский</translation>
    </message>
</context>
<context>
    <name>Diagram names</name>
    <message>
        <source>Heart</source>
        <translation>Сердце</translation>
    </message>
    <message>
        <source>Heart (W)</source>
        <translation>Сердце (W)</translation>
    </message>
    <message>
        <source>Kidney</source>
        <translation>Почка</translation>
    </message>
    <message>
        <source>Kidney (W)</source>
        <translation>Почка (W)</translation>
    </message>
    <message>
        <source>Liver</source>
        <translation>Печень</translation>
    </message>
    <message>
        <source>Liver (W)</source>
        <translation>Печень (W)</translation>
    </message>
</context>
<context>
    <name>DiagramWidget</name>
    <message>
        <source>Show labels</source>
        <translation>Показывать подписи</translation>
    </message>
    <message>
        <source>Show title</source>
        <translation>Показывать заголовок</translation>
    </message>
</context>
<context>
    <name>DiagramWidgetPrivate</name>
    <message>
        <source>Left</source>
        <translation>Слева</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Справа</translation>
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
        <translation>Изображение не в формате PNG.</translation>
    </message>
    <message>
        <source>The picture declares a size of %1 x %2 pixels, more than a camera picture can have.</source>
        <translation>В изображении указан размер %1 x %2 пикселей — больше, чем может быть у снимка камеры.</translation>
    </message>
    <message>
        <source>The picture is damaged: %1</source>
        <translation>Изображение повреждено: %1</translation>
    </message>
    <message>
        <source>Can&apos;t open %1: %2</source>
        <translation>Не удалось открыть %1: %2</translation>
    </message>
</context>
<context>
    <name>DoshaInfo</name>
    <message>
        <source>Name</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Associated with the elements</source>
        <translation>Связана со стихиями</translation>
    </message>
    <message>
        <source>Governs</source>
        <translation>Управляет</translation>
    </message>
    <message>
        <source>Connected with the following organs</source>
        <translation>Связана со следующими органами</translation>
    </message>
    <message>
        <source>Characteristics of imbalance may include</source>
        <translation>Признаки дисбаланса могут включать</translation>
    </message>
    <message>
        <source>To balance, Ayurveda recommends</source>
        <translation>Для баланса аюрведа рекомендует</translation>
    </message>
    <message>
        <source>Energy deviation</source>
        <translation>Отклонение энергии</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Отклонение</translation>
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
        <translation>воздух и эфир (пространство)</translation>
    </message>
    <message>
        <source>movement, including breathing, circulation, and nerve impulses</source>
        <translation>движение, включая дыхание, кровообращение и нервные импульсы</translation>
    </message>
    <message>
        <source>colon, brain, thighs, bones, kidney, urinary bladder, pancreas</source>
        <translation>толстая кишка, мозг, бёдра, кости, почки, мочевой пузырь, поджелудочная железа</translation>
    </message>
    <message>
        <source>anxiety, insomnia, dry skin, and digestive issues</source>
        <translation>тревожность, бессонница, сухость кожи и проблемы с пищеварением</translation>
    </message>
    <message>
        <source>warm and nourishing foods, routine, and practices that promote grounding and relaxation</source>
        <translation>тёплая и питательная пища, режим дня и практики, способствующие заземлению и расслаблению</translation>
    </message>
    <message>
        <source>Pitta</source>
        <translation>Питта</translation>
    </message>
    <message>
        <source>fire and water</source>
        <translation>огонь и вода</translation>
    </message>
    <message>
        <source>digestion, metabolism, and energy production</source>
        <translation>пищеварение, обмен веществ и выработку энергии</translation>
    </message>
    <message>
        <source>small intestine, liver, spleen, gallbladder, kidney, heart, pancreas</source>
        <translation>тонкий кишечник, печень, селезёнка, желчный пузырь, почки, сердце, поджелудочная железа</translation>
    </message>
    <message>
        <source>irritability, inflammation, acidity, and skin issues</source>
        <translation>раздражительность, воспаления, повышенная кислотность и проблемы с кожей</translation>
    </message>
    <message>
        <source>cooling and soothing foods, mindfulness, and activities that promote a calm and composed state</source>
        <translation>охлаждающая и успокаивающая пища, осознанность и занятия, способствующие спокойствию и уравновешенности</translation>
    </message>
    <message>
        <source>Kapha</source>
        <translation>Капха</translation>
    </message>
    <message>
        <source>earth and water</source>
        <translation>земля и вода</translation>
    </message>
    <message>
        <source>structure and lubrication in the body</source>
        <translation>структуру и смазку в организме</translation>
    </message>
    <message>
        <source>stomach, lungs, pericardium, triple warmer, urinary bladder, pancreas</source>
        <translation>желудок, лёгкие, перикард, тройной обогреватель, мочевой пузырь, поджелудочная железа</translation>
    </message>
    <message>
        <source>lethargy, weight gain, congestion, and respiratory issues</source>
        <translation>вялость, набор веса, застойные явления и проблемы с дыханием</translation>
    </message>
    <message>
        <source>warm and light foods, regular exercise, and activities that promote stimulation and warmth</source>
        <translation>тёплая и лёгкая пища, регулярные физические упражнения и занятия, способствующие стимуляции и согреванию</translation>
    </message>
    <message>
        <source>Ayurveda, an ancient system of medicine that originated in India, recognizes three fundamental energies or doshas: Vata, Pitta and Kapha. Each dosha is a combination of two of the five elements and governs its own functions of body and mind. Every person is born with a unique proportion of the three doshas, the constitution called Prakriti. When the doshas move away from this natural balance, the imbalance is held to cause health issues.</source>
        <translation>Аюрведа — древняя система медицины, возникшая в Индии, — выделяет три основные энергии, или доши: Вата, Питта и Капха. Каждая доша представляет собой сочетание двух из пяти стихий и управляет своими функциями тела и ума. Каждый человек рождается с уникальным соотношением трёх дош — конституцией, называемой Пракрити. Считается, что отклонение дош от этого естественного баланса вызывает проблемы со здоровьем.</translation>
    </message>
</context>
<context>
    <name>DoshasWidget</name>
    <message>
        <source>Energy deviation</source>
        <translation>Отклонение энергии</translation>
    </message>
    <message>
        <source>Dosha info</source>
        <translation>Сведения о доше</translation>
    </message>
</context>
<context>
    <name>DownloadSource</name>
    <message>
        <source>Can&apos;t write %1: %2</source>
        <translation>Не удалось записать %1: %2</translation>
    </message>
    <message>
        <source>The service sent no valid data.</source>
        <translation>Сервис не прислал корректных данных.</translation>
    </message>
</context>
<context>
    <name>EditDocumentWindow</name>
    <message>
        <source>Edit document</source>
        <translation>Редактирование документа</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>Панель инструментов</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Печать</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Вырезать</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Вставить</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Полужирный</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Курсив</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Подчёркнутый</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>По левому краю</translation>
    </message>
    <message>
        <source>Align center</source>
        <translation>По центру</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>По правому краю</translation>
    </message>
    <message>
        <source>Align justify</source>
        <translation>По ширине</translation>
    </message>
    <message>
        <source>Font color</source>
        <translation>Цвет шрифта</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Фон</translation>
    </message>
    <message>
        <source>Insert image</source>
        <translation>Вставить изображение</translation>
    </message>
    <message>
        <source>Page setup</source>
        <translation>Параметры страницы</translation>
    </message>
    <message>
        <source>Print Document</source>
        <translation>Печать документа</translation>
    </message>
    <message>
        <source>Can&apos;t print the document.</source>
        <translation>Не удалось напечатать документ.</translation>
    </message>
    <message>
        <source>Can&apos;t create the PDF document.</source>
        <translation>Не удалось создать документ PDF.</translation>
    </message>
    <message>
        <source>Can&apos;t write %1: %2</source>
        <translation>Не удалось записать %1: %2</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Сохранить как PDF</translation>
    </message>
    <message>
        <source>The report has been edited.
Do you want to save it as PDF before closing?</source>
        <translation>Отчёт был изменён.
Сохранить его в PDF перед закрытием?</translation>
    </message>
</context>
<context>
    <name>EditImageWindow</name>
    <message>
        <source>Edit finger image</source>
        <translation>Редактирование изображения пальца</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Brush size</source>
        <translation>Размер кисти</translation>
    </message>
    <message>
        <source>Edit ellipse</source>
        <translation>Изменить эллипс</translation>
    </message>
    <message>
        <source>Reset ellipse</source>
        <translation>Сбросить эллипс</translation>
    </message>
    <message>
        <source>Edit image</source>
        <translation>Изменить изображение</translation>
    </message>
    <message>
        <source>Fill color</source>
        <translation>Цвет заливки</translation>
    </message>
    <message>
        <source>The picture has been edited.
Do you want to save your changes?</source>
        <translation>Изображение было изменено.
Сохранить изменения?</translation>
    </message>
</context>
<context>
    <name>EditOfflineExpDialog</name>
    <message>
        <source>Edit offline experiment</source>
        <translation>Изменить офлайн-измерение</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Сохранить изменения</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Can&apos;t write the finger picture %1. The picture stays as it was.</source>
        <translation>Не удалось записать изображение пальца %1. Изображение осталось прежним.</translation>
    </message>
    <message>
        <source>The finger pictures you edited are not saved yet.
Do you want to save your changes?</source>
        <translation>Изменённые изображения пальцев ещё не сохранены.
Сохранить изменения?</translation>
    </message>
    <message>
        <source>Can&apos;t write the session file %1: %2
The edited pictures are kept: save them again, or close without saving.</source>
        <translation>Не удалось записать файл измерения %1: %2
Изменённые изображения остаются: сохраните их ещё раз или закройте без сохранения.</translation>
    </message>
</context>
<context>
    <name>EditStyleForm</name>
    <message>
        <source>Apply style</source>
        <translation>Применить стиль</translation>
    </message>
</context>
<context>
    <name>EnergyAnalysisPage</name>
    <message>
        <source>Energy Scan Analysis</source>
        <translation>Анализ энергетического сканирования</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Сохранить как изображение</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
</context>
<context>
    <name>EnergyAreaDiagramPage</name>
    <message>
        <source>Area diagram</source>
        <translation>Диаграмма площади</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Сохранить как изображение</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>See optimal area diagram</source>
        <translation>Показать оптимальную диаграмму площади</translation>
    </message>
    <message>
        <source>&lt;table align=&quot;center&quot; border=&quot;0&quot; cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;Low&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td nowrap=&quot;nowrap&quot;&gt;Lowered&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;Optimal&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;Increased&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;High&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</source>
        <translation>&lt;table align=&quot;center&quot; border=&quot;0&quot; cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;Низкая&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td nowrap=&quot;nowrap&quot;&gt;Пониженная&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;Оптимальная&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;Повышенная&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;Высокая&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</translation>
    </message>
</context>
<context>
    <name>EnergyBalancePage</name>
    <message>
        <source>Energy balance</source>
        <translation>Энергетический баланс</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Сохранить как изображение</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>&lt;table align=&quot;center&quot; border=&quot;0&quot; cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;Low&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td nowrap=&quot;nowrap&quot;&gt;Lowered&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;Optimal&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;Increased&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;High&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</source>
        <translation>&lt;table align=&quot;center&quot; border=&quot;0&quot; cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;Низкая&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td nowrap=&quot;nowrap&quot;&gt;Пониженная&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;Оптимальная&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;Повышенная&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;Высокая&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</translation>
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
        <translation>Энергия</translation>
    </message>
    <message>
        <source>J</source>
        <translation>Дж</translation>
    </message>
    <message>
        <source>Very low</source>
        <translation>Очень низкий</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Низкий</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>Organs</comment>
        <translation>Норма</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Organs</comment>
        <translation>Высокий</translation>
    </message>
    <message>
        <source>Very high</source>
        <comment>Organs</comment>
        <translation>Очень высокий</translation>
    </message>
    <message>
        <source>left</source>
        <translation>левая</translation>
    </message>
    <message>
        <source>right</source>
        <translation>правая</translation>
    </message>
</context>
<context>
    <name>EnergyBiorhythmsPage</name>
    <message>
        <source>Biorhythms</source>
        <translation>Биоритмы</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Сохранить как изображение</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
</context>
<context>
    <name>EnergyChakrasPage</name>
    <message>
        <source>Chakras</source>
        <translation>Чакры</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Сохранить как изображение</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>To use individual music you need to have Tandrel</source>
        <translation>Для использования индивидуальной музыки нужна программа Tandrel</translation>
    </message>
    <message>
        <source>See balanced view</source>
        <translation>Показать сбалансированный вид</translation>
    </message>
    <message>
        <source>Colored view</source>
        <translation>Цветной вид</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>Нервные центры</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
</context>
<context>
    <name>EnergyDiagramPage</name>
    <message>
        <source>Energy diagram</source>
        <translation>Диаграмма энергии</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Сохранить как изображение</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>See optimal energy diagram</source>
        <translation>Показать оптимальную диаграмму энергии</translation>
    </message>
    <message>
        <source>Show area diagram</source>
        <translation>Показать диаграмму площади</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>&lt;table align=&quot;center&quot; border=&quot;0&quot; cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;Low&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td nowrap=&quot;nowrap&quot;&gt;Lowered&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;Optimal&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;Increased&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;High&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</source>
        <translation>&lt;table align=&quot;center&quot; border=&quot;0&quot; cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;Низкая&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td nowrap=&quot;nowrap&quot;&gt;Пониженная&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;Оптимальная&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;Повышенная&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;Высокая&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</translation>
    </message>
</context>
<context>
    <name>EnergyDoshasPage</name>
    <message>
        <source>Doshas</source>
        <translation>Доши</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Сохранить как изображение</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
</context>
<context>
    <name>EnergyFieldPage</name>
    <message>
        <source>Energy</source>
        <translation>Энергия</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Показать исходное изображение</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Энергетическая палитра</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Контрастная палитра</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Сохранить как изображение</translation>
    </message>
    <message>
        <source>Save all pictures</source>
        <translation>Сохранить все изображения</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
</context>
<context>
    <name>EnergyFingersPage</name>
    <message>
        <source>Fingers</source>
        <translation>Пальцы</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Показать исходное изображение</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Энергетическая палитра</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Контрастная палитра</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Сохранить как изображение</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
</context>
<context>
    <name>EnergyOrgansPage</name>
    <message>
        <source>Organs energy</source>
        <translation>Энергия органов</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Сохранить как изображение</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Left side</source>
        <translation>Левая сторона</translation>
    </message>
    <message>
        <source>Right side</source>
        <translation>Правая сторона</translation>
    </message>
    <message>
        <source>Organs and systems</source>
        <translation>Органы и системы</translation>
    </message>
    <message>
        <source>&lt;table align=&quot;center&quot; border=&quot;0&quot; cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;Low&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td nowrap=&quot;nowrap&quot;&gt;Lowered&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;Optimal&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;Increased&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;High&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</source>
        <translation>&lt;table align=&quot;center&quot; border=&quot;0&quot; cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;Низкая&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td nowrap=&quot;nowrap&quot;&gt;Пониженная&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;Оптимальная&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;Повышенная&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;Высокая&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</translation>
    </message>
</context>
<context>
    <name>EnergyProductsPage</name>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Сохранить как PDF</translation>
    </message>
</context>
<context>
    <name>EnergyVertebrasPage</name>
    <message>
        <source>Vertebras</source>
        <translation>Позвонки</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Сохранить как изображение</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Left side</source>
        <translation>Левая сторона</translation>
    </message>
    <message>
        <source>Right side</source>
        <translation>Правая сторона</translation>
    </message>
    <message>
        <source>Levels of Energy</source>
        <translation>Уровни энергии</translation>
    </message>
    <message>
        <source>Left - Right balance (sympathetic - parasympathetic)</source>
        <translation>Баланс левой и правой сторон (симпатическая – парасимпатическая система)</translation>
    </message>
    <message>
        <source>&lt;table align=&quot;center&quot; border=&quot;0&quot; cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;Low&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td nowrap=&quot;nowrap&quot;&gt;Lowered&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;Optimal&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;Increased&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;High&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</source>
        <translation>&lt;table align=&quot;center&quot; border=&quot;0&quot; cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;Низкая&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td nowrap=&quot;nowrap&quot;&gt;Пониженная&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;Оптимальная&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;Повышенная&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;Высокая&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</translation>
    </message>
</context>
<context>
    <name>EnergyWindow</name>
    <message>
        <source>Fingers</source>
        <translation>Пальцы</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Показать исходное изображение</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Энергетическая палитра</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Контрастная палитра</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Сохранить как изображение</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Энергия</translation>
    </message>
    <message>
        <source>Save all pictures</source>
        <translation>Сохранить все изображения</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Чакры</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>Нервные центры</translation>
    </message>
    <message>
        <source>Left side</source>
        <translation>Левая сторона</translation>
    </message>
    <message>
        <source>Right side</source>
        <translation>Правая сторона</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Доши</translation>
    </message>
    <message>
        <source>Vertebras</source>
        <translation>Позвонки</translation>
    </message>
    <message>
        <source>Area diagram</source>
        <translation>Диаграмма площади</translation>
    </message>
    <message>
        <source>Energy diagram</source>
        <translation>Диаграмма энергии</translation>
    </message>
    <message>
        <source>Organs energy</source>
        <translation>Энергия органов</translation>
    </message>
    <message>
        <source>Biorhythms</source>
        <translation>Биоритмы</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Сохранить как PDF</translation>
    </message>
    <message>
        <source>Energy field</source>
        <translation>Энергетическое поле</translation>
    </message>
    <message>
        <source>Yin Yang</source>
        <translation>Инь-Ян</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Баланс</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Анализ</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>Продукты</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Отчёт</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>Экспорт в CSV</translation>
    </message>
    <message>
        <source>Hover over to see description</source>
        <translation>Наведите курсор, чтобы увидеть описание</translation>
    </message>
    <message>
        <source>To use individual music you need to have Tandrel (&lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;)</source>
        <translation>Для использования индивидуальной музыки нужна программа Tandrel (&lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;)</translation>
    </message>
    <message>
        <source>How to interprete?</source>
        <translation>Как интерпретировать?</translation>
    </message>
    <message>
        <source>Energy reserve</source>
        <translation>Запас энергии</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Загрузка...</translation>
    </message>
    <message>
        <source>(parameters)</source>
        <translation>(параметры)</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>Файлы PNG (*.png)</translation>
    </message>
    <message>
        <source>Can&apos;t write %1.</source>
        <translation>Не удалось записать %1.</translation>
    </message>
    <message>
        <source>Save energy field</source>
        <translation>Сохранить энергетическое поле</translation>
    </message>
    <message>
        <source>(energy field)</source>
        <translation>(энергетическое поле)</translation>
    </message>
    <message>
        <source>(area diagram)</source>
        <translation>(диаграмма площади)</translation>
    </message>
    <message>
        <source>(energy diagram)</source>
        <translation>(диаграмма энергии)</translation>
    </message>
    <message>
        <source>(balance %1)</source>
        <translation>(баланс %1)</translation>
    </message>
    <message>
        <source>(biorhythms)</source>
        <translation>(биоритмы)</translation>
    </message>
    <message>
        <source>(fingers)</source>
        <translation>(пальцы)</translation>
    </message>
    <message>
        <source>(organs energy)</source>
        <translation>(энергия органов)</translation>
    </message>
    <message>
        <source>(yin yang)</source>
        <translation>(инь-ян)</translation>
    </message>
    <message>
        <source>Select a directory to save the pictures</source>
        <translation>Выберите папку для сохранения изображений</translation>
    </message>
    <message>
        <source>(organs balance)</source>
        <translation>(баланс органов)</translation>
    </message>
    <message>
        <source>These pictures could not be written:
%1</source>
        <translation>Не удалось записать следующие изображения:
%1</translation>
    </message>
    <message>
        <source>Save music</source>
        <translation>Сохранить музыку</translation>
    </message>
    <message>
        <source>(music)</source>
        <translation>(музыка)</translation>
    </message>
    <message>
        <source>MP3 files (*.mp3)</source>
        <translation>Файлы MP3 (*.mp3)</translation>
    </message>
    <message>
        <source>Creating music based on of this center alignment</source>
        <translation>Создание музыки на основе выравнивания этого центра</translation>
    </message>
    <message>
        <source>Creating music based on of this chakra alignment</source>
        <translation>Создание музыки на основе выравнивания этой чакры</translation>
    </message>
    <message>
        <source>The music could not be written: %1</source>
        <translation>Не удалось записать музыку: %1</translation>
    </message>
    <message>
        <source>(Conclusions)</source>
        <translation type="vanished">(Заключения)</translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation>Ошибка загрузки: %1</translation>
    </message>
    <message>
        <source>(products)</source>
        <translation>(продукты)</translation>
    </message>
    <message>
        <source>Here you can see the actual sectors distribution for each finger by clicking on any finger – pop-up window will appear.&lt;br&gt;&lt;br&gt;Click the pallet button (in the top left corner of the pop-up window) to see the raw image in a grey-scale mode.&lt;br&gt;This mode uses 256 grades, so it is much more informative in terms of visual analysis than colored mode with only 10 grades.</source>
        <translation>Здесь можно увидеть фактическое распределение секторов для каждого пальца: щёлкните любой палец, и откроется всплывающее окно.&lt;br&gt;&lt;br&gt;Нажмите кнопку палитры (в левом верхнем углу всплывающего окна), чтобы увидеть исходное изображение в оттенках серого.&lt;br&gt;В этом режиме используется 256 градаций, поэтому для визуального анализа он намного информативнее цветного режима, где всего 10 градаций.</translation>
    </message>
    <message>
        <source>This tab should be used for visual assessment of the glow in order to find abnormal emissions.&lt;br&gt;&lt;br&gt;The light around the body model is not a photograph: it is a projection of the sectors of all ten finger pictures onto the zones of the body that the sectors stand for, drawn in artificial colours. The left and right views show the two sides, the middle view the front.&lt;br&gt;&lt;br&gt;Look for places where the glow is much narrower or much wider than around the rest of the body, for gaps in the outline and for single bright spots. Hover over a part of the glow to see which finger sector it comes from; click it to open that finger.&lt;br&gt;&lt;br&gt;The number in the title is the energy of the front view in 10&lt;sup&gt;-2&lt;/sup&gt; Joules. The raw grey-scale pictures of the fingers are on the &quot;Fingers&quot; tab.</source>
        <translation>Эта вкладка предназначена для визуальной оценки свечения с целью поиска аномальных выбросов.&lt;br&gt;&lt;br&gt;Свечение вокруг модели тела — это не фотография: это проекция секторов всех десяти изображений пальцев на зоны тела, которым соответствуют секторы, отображённая условными цветами. Левая и правая проекции показывают две стороны, средняя — вид спереди.&lt;br&gt;&lt;br&gt;Ищите места, где свечение намного уже или намного шире, чем вокруг остального тела, разрывы контура и отдельные яркие пятна. Наведите курсор на участок свечения, чтобы увидеть, от какого сектора пальца он получен; щёлкните его, чтобы открыть этот палец.&lt;br&gt;&lt;br&gt;Число в заголовке — энергия фронтальной проекции в 10&lt;sup&gt;-2&lt;/sup&gt; Дж. Исходные изображения пальцев в оттенках серого находятся на вкладке «Пальцы».</translation>
    </message>
    <message>
        <source>&quot;Yin – Yang balance&quot; program is about 12 energy meridians based on the Traditional Chinese Medicine (TCM).&lt;br&gt;&lt;br&gt;Each meridian is fed by sectors of the finger pictures: the sectors of the left hand give the meridian&apos;s left side, those of the right hand its right side. Select a meridian in the list to see its course on the body, its finger sectors and its description.&lt;br&gt;&lt;br&gt;Two values are given for every meridian, in brackets after its name and as the two squares before it: the energy (the left square), the mean energy of its sectors in 10&lt;sup&gt;-2&lt;/sup&gt; Joules, and the balance (the right square), how close the energies of its left and right side are, 100% meaning equal.&lt;br&gt;&lt;br&gt;A meridian that has sectors on one hand only has no second side to compare, so it shows no balance and its right square stays empty.</source>
        <translation>Программа «Баланс Инь – Ян» посвящена 12 энергетическим меридианам традиционной китайской медицины (ТКМ).&lt;br&gt;&lt;br&gt;Каждый меридиан получает данные из секторов изображений пальцев: секторы левой руки дают левую сторону меридиана, секторы правой руки — его правую сторону. Выберите меридиан в списке, чтобы увидеть его ход по телу, его секторы на пальцах и описание.&lt;br&gt;&lt;br&gt;Для каждого меридиана приводятся два значения — в скобках после названия и в виде двух квадратов перед ним: энергия (левый квадрат) — средняя энергия его секторов в 10&lt;sup&gt;-2&lt;/sup&gt; Дж, и баланс (правый квадрат) — насколько близки энергии его левой и правой сторон; 100% означает равенство.&lt;br&gt;&lt;br&gt;У меридиана, секторы которого есть только на одной руке, нет второй стороны для сравнения, поэтому баланс для него не показывается и его правый квадрат остаётся пустым.</translation>
    </message>
    <message>
        <source>In this tab you see integral parameters of the whole scan. They are available for full scans and for stress scans.&lt;br&gt;&lt;br&gt;&lt;b&gt;Stress&lt;/b&gt; – the tension of the nervous system: &quot;Calm&quot; 0.0 to 2.0, &quot;Optimal&quot; 2.0 to 3.0, &quot;Increased&quot; 3.0 to 4.0, &quot;High&quot; 4.0 to 6.0, &quot;Very high&quot; 6.0 to 8.0, &quot;Excessive&quot; 8.0 to 10.0.&lt;br&gt;&lt;br&gt;&lt;b&gt;Energy&lt;/b&gt; – the energy reserve of the whole body: &quot;Low&quot; below 20, &quot;Lowered&quot; 20 to 40, &quot;Optimal&quot; 40 to 60, &quot;Heightened&quot; 60 to 80, &quot;High&quot; above 80.&lt;br&gt;&lt;br&gt;&lt;b&gt;Organs balance&lt;/b&gt; – how evenly the energy of the paired organs is shared between the left and the right side: &quot;Very low&quot; below 40%, &quot;Low&quot; 40% to 70%, &quot;Optimal&quot; 70% to 100%.&lt;br&gt;&lt;br&gt;&lt;b&gt;Organs disbalance, %&lt;/b&gt; – which side dominates and how strongly; negative values mean the left hand, positive values the right hand: &quot;Optimal&quot; -5 to 5, &quot;Medium&quot; 5 to 10, &quot;High&quot; 10 to 15 either way.&lt;br&gt;&lt;br&gt;&lt;b&gt;Number of organs in disbalance&lt;/b&gt; – how many organs have more energy on the left (left bar) and on the right (right bar): &quot;Optimal&quot; up to 5, &quot;Medium&quot; 5 to 10, &quot;High&quot; above 10.&lt;br&gt;&lt;br&gt;&lt;b&gt;Averaged disbalance energy&lt;/b&gt; – how large the difference between the sides is, in 10&lt;sup&gt;-2&lt;/sup&gt; Joules: &quot;Optimal&quot; up to 1.5, &quot;Medium&quot; 1.5 to 2.3, &quot;High&quot; above 2.3.</source>
        <translation>На этой вкладке показаны интегральные параметры всего сканирования. Они доступны для полных сканирований и для стресс-тестов.&lt;br&gt;&lt;br&gt;&lt;b&gt;Стресс&lt;/b&gt; — напряжение нервной системы: «Спокойствие» от 0,0 до 2,0, «Оптимальный» от 2,0 до 3,0, «Повышенный» от 3,0 до 4,0, «Высокий» от 4,0 до 6,0, «Очень высокий» от 6,0 до 8,0, «Чрезмерный» от 8,0 до 10,0.&lt;br&gt;&lt;br&gt;&lt;b&gt;Энергия&lt;/b&gt; — запас энергии всего организма: «Низкая» ниже 20, «Пониженная» от 20 до 40, «Оптимальная» от 40 до 60, «Повышенная» от 60 до 80, «Высокая» выше 80.&lt;br&gt;&lt;br&gt;&lt;b&gt;Баланс органов&lt;/b&gt; — насколько равномерно энергия парных органов распределена между левой и правой сторонами: «Очень низкий» ниже 40%, «Низкий» от 40% до 70%, «Оптимальный» от 70% до 100%.&lt;br&gt;&lt;br&gt;&lt;b&gt;Дисбаланс органов, %&lt;/b&gt; — какая сторона преобладает и насколько сильно; отрицательные значения означают левую руку, положительные — правую: «Оптимальный» от -5 до 5, «Средний» от 5 до 10, «Высокий» от 10 до 15 в любую сторону.&lt;br&gt;&lt;br&gt;&lt;b&gt;Число органов в дисбалансе&lt;/b&gt; — сколько органов имеют больше энергии слева (левый столбец) и справа (правый столбец): «Оптимальное» до 5, «Среднее» от 5 до 10, «Высокое» выше 10.&lt;br&gt;&lt;br&gt;&lt;b&gt;Средняя энергия дисбаланса&lt;/b&gt; — насколько велика разница между сторонами, в 10&lt;sup&gt;-2&lt;/sup&gt; Дж: «Оптимальная» до 1,5, «Средняя» от 1,5 до 2,3, «Высокая» выше 2,3.</translation>
    </message>
    <message>
        <source>Value for each organ and system is based on Area parameter of glow: ratio between the calibration cylinder and finger glow.&lt;br&gt;&lt;br&gt;The left circle shows the sectors of the left hand, the right circle those of the right hand. The green ring is the optimal range from -1 to 1; points inside it are lowered (below -1) or low (below -2), points outside it heightened (above 1) or high (above 2). &quot;See optimal area diagram&quot; draws the optimal range as a reference.&lt;br&gt;&lt;br&gt;A sector that differs much between the left and the right diagram shows an imbalance of that organ or system: compare the two sides sector by sector. Differences that come back in several scans matter more than a single one. Click a sector to open its finger picture.</source>
        <translation>Значение для каждого органа и системы основано на параметре площади свечения: отношении свечения пальца к свечению калибровочного цилиндра.&lt;br&gt;&lt;br&gt;Левый круг показывает секторы левой руки, правый — секторы правой руки. Зелёное кольцо — оптимальный диапазон от -1 до 1; точки внутри него — пониженные (ниже -1) или низкие (ниже -2), точки снаружи — повышенные (выше 1) или высокие (выше 2). «Показать оптимальную диаграмму площади» отображает оптимальный диапазон для сравнения.&lt;br&gt;&lt;br&gt;Сектор, который сильно различается на левой и правой диаграммах, указывает на дисбаланс соответствующего органа или системы: сравнивайте две стороны сектор за сектором. Различия, повторяющиеся в нескольких сканированиях, важнее единичных. Щёлкните сектор, чтобы открыть изображение его пальца.</translation>
    </message>
    <message>
        <source>Value for each organ and system is based on Energy parameter (Area * Intensity * Correction coefficient).&lt;br&gt;&lt;br&gt;The values are in 10&lt;sup&gt;-2&lt;/sup&gt; Joules: up to 2 low, 2 to 4 lowered, 4 to 6 optimal, 6 to 8 heightened, above 8 high. The energy reserve under the diagram tells how much energy the body has to spare.&lt;br&gt;&lt;br&gt;As on the area diagram, the left circle is the left hand and the right circle the right hand; a sector that differs much between the two shows an imbalance of that organ or system.&lt;br&gt;&lt;br&gt;&quot;Show area diagram&quot; lays the area values over the energy values. Sectors whose energy is well above what their area suggests are marked yellow, those well below it red, the others green.</source>
        <translation>Значение для каждого органа и системы основано на параметре энергии (площадь * интенсивность * поправочный коэффициент).&lt;br&gt;&lt;br&gt;Значения приводятся в 10&lt;sup&gt;-2&lt;/sup&gt; Дж: до 2 — низкое, от 2 до 4 — пониженное, от 4 до 6 — оптимальное, от 6 до 8 — повышенное, выше 8 — высокое. Запас энергии под диаграммой показывает, каким резервом энергии располагает организм.&lt;br&gt;&lt;br&gt;Как и на диаграмме площади, левый круг — левая рука, правый круг — правая рука; сектор, сильно различающийся между ними, указывает на дисбаланс соответствующего органа или системы.&lt;br&gt;&lt;br&gt;«Показать диаграмму площади» накладывает значения площади на значения энергии. Секторы, энергия которых заметно выше, чем предполагает их площадь, отмечаются жёлтым, заметно ниже — красным, остальные — зелёным.</translation>
    </message>
    <message>
        <source>List of organs and systems that have sectors on both hands. Pay attention to the highlighted columns and also the highest and lowest columns, even if they are not highlighted.&lt;br&gt;Dimmed columns – imbalance is below 20%, normal.&lt;br&gt;Highlighted columns – imbalanced state, significant (over 20%) difference of energy between left and right hands.&lt;br&gt;Temporary imbalance can happen almost for any organ or system – it can be a normal adaptation reaction of the organism to any internal or external processes/influences.&lt;br&gt;It is important for the interpretation to see results of several scans for the given person and find the columns that are frequently or constantly imbalanced.&lt;br&gt;For example, if some column is highlighted only in 1 scan from 4 – it is most probably some temporary adaptation. Nothing to worry about.&lt;br&gt;Imbalance higher than 40% is considered as significant even if captured only once. See the actual imbalance value on the &quot;Organs energy&quot; tab.&lt;br&gt;&lt;i&gt;&lt;b&gt;Hint&lt;/b&gt;: Find maximum 3 most imbalanced organs and concentrate on them.&lt;/i&gt;</source>
        <translation>Список органов и систем, имеющих секторы на обеих руках. Обратите внимание на выделенные столбцы, а также на самые высокие и самые низкие столбцы, даже если они не выделены.&lt;br&gt;Приглушённые столбцы — дисбаланс ниже 20%, норма.&lt;br&gt;Выделенные столбцы — состояние дисбаланса, значительная (более 20%) разница энергии между левой и правой руками.&lt;br&gt;Временный дисбаланс может возникнуть почти у любого органа или системы — это может быть нормальная адаптационная реакция организма на любые внутренние или внешние процессы и воздействия.&lt;br&gt;Для интерпретации важно посмотреть результаты нескольких сканирований данного человека и найти столбцы, которые часто или постоянно находятся в дисбалансе.&lt;br&gt;Например, если какой-то столбец выделен только в 1 сканировании из 4, скорее всего, это временная адаптация. Беспокоиться не о чем.&lt;br&gt;Дисбаланс выше 40% считается значительным, даже если зафиксирован только один раз. Фактическое значение дисбаланса смотрите на вкладке «Энергия органов».&lt;br&gt;&lt;i&gt;&lt;b&gt;Подсказка&lt;/b&gt;: найдите не более 3 органов с наибольшим дисбалансом и сосредоточьтесь на них.&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Full list of organs and systems and corresponding Energy and Balance levels.&lt;br&gt;Values are the same as on the &quot;Balance&quot; tab and &quot;Energy reserve&quot; diagrams + average values for the whole system.&lt;br&gt;Here you can assess not only the Energy and Balance parameters, but also make a visual analysis of the glow and see which sectors are taken into consideration.&lt;br&gt;Left square represents Energy value, while right square represents Balance value. Actual values are given in the brackets right after the name of the organ or system in the same sequence.&lt;br&gt;In the Digestive system most of the organs have sectors only on one hand – henceforth they do not have the Balance parameter (as it can’t be calculated). For these organs you can see only the Energy parameter.</source>
        <translation>Полный список органов и систем с соответствующими уровнями энергии и баланса.&lt;br&gt;Значения те же, что на вкладке «Баланс» и на диаграммах «Запас энергии», плюс средние значения по всей системе.&lt;br&gt;Здесь можно оценить не только параметры энергии и баланса, но и провести визуальный анализ свечения и увидеть, какие секторы учитываются.&lt;br&gt;Левый квадрат показывает значение энергии, правый — значение баланса. Фактические значения приводятся в скобках сразу после названия органа или системы в том же порядке.&lt;br&gt;В пищеварительной системе у большинства органов секторы есть только на одной руке, поэтому у них нет параметра баланса (его невозможно рассчитать). Для этих органов виден только параметр энергии.</translation>
    </message>
    <message>
        <source>This graph is dependent on the date of birth as all 3 biorhythms – physical, emotional and intellectual, are calculated from this date. If there is no date of birth assigned to the Card – you will not see Biorhythms tab in the scan results.&lt;br&gt;&lt;br&gt;Each cycle has its own length (wavelength). You can select the months for which you want to see the forecast.&lt;br&gt;&lt;br&gt;Pay attention to the days when all 3 cycles are at the bottom (hypofunction). These days may represent difficult period for the person. Ask the person to be more careful on such days.</source>
        <translation>Этот график зависит от даты рождения, так как все 3 биоритма — физический, эмоциональный и интеллектуальный — рассчитываются от этой даты. Если в карточке не указана дата рождения, вкладки «Биоритмы» в результатах сканирования не будет.&lt;br&gt;&lt;br&gt;У каждого цикла своя длина (длина волны). Можно выбрать месяцы, для которых нужно показать прогноз.&lt;br&gt;&lt;br&gt;Обратите внимание на дни, когда все 3 цикла находятся внизу (гипофункция). Эти дни могут оказаться трудным периодом для человека. Попросите его быть в такие дни осторожнее.</translation>
    </message>
    <message>
        <source>(Energy report)</source>
        <translation>(Энергетический отчёт)</translation>
    </message>
    <message>
        <source>The music could not be made: its sound %1 is missing.</source>
        <translation>Не удалось создать музыку: отсутствует звук %1.</translation>
    </message>
    <message>
        <source>The music was saved to %1.</source>
        <translation>Музыка сохранена в %1.</translation>
    </message>
</context>
<context>
    <name>EnergyWindowLogic</name>
    <message>
        <source>Right side</source>
        <translation>Правая сторона</translation>
    </message>
    <message>
        <source>Left side</source>
        <translation>Левая сторона</translation>
    </message>
    <message>
        <source>L/R</source>
        <translation>Л/П</translation>
    </message>
    <message>
        <source>Lowest energy</source>
        <translation>Наименьшая энергия</translation>
    </message>
    <message>
        <source>No organ or system has an energy below the optimal zone.</source>
        <translation>Ни у одного органа или системы энергия не ниже оптимальной зоны.</translation>
    </message>
    <message>
        <source>Largest imbalance</source>
        <translation>Наибольший дисбаланс</translation>
    </message>
    <message>
        <source>No paired organ differs by more than %1% between the left and the right side.</source>
        <translation type="vanished">Ни один парный орган не различается более чем на %1% между левой и правой сторонами.</translation>
    </message>
    <message>
        <source>No organ is in disbalance.</source>
        <translation>Ни один орган не находится в дисбалансе.</translation>
    </message>
    <message>
        <source>Number of organs in disbalance: %1 on the left side, %2 on the right side.</source>
        <translation>Число органов в дисбалансе: %1 с левой стороны, %2 с правой стороны.</translation>
    </message>
    <message>
        <source>No paired organ or system differs by more than %1% between the left and the right side.</source>
        <translation>Ни один парный орган или система не различается более чем на %1% между левой и правой сторонами.</translation>
    </message>
    <message>
        <source>This session was measured offline and has not been analysed: the service computes its results when the session is uploaded. Until then only its finger pictures are shown.</source>
        <translation>Этот сеанс измерен офлайн и не проанализирован: сервис рассчитывает его результаты после загрузки сеанса. До тех пор показываются только снимки пальцев.</translation>
    </message>
    <message>
        <source>This session has no results of an analysis: they are drawn from all ten fingers, and %1 of them were measured.</source>
        <translation>У этого сеанса нет результатов анализа: они рассчитываются по всем десяти пальцам, а измерено из них %1.</translation>
    </message>
    <message>
        <source>This session has no results of an analysis: the service has drawn none from its finger pictures.</source>
        <translation>У этого сеанса нет результатов анализа: сервис не получил их из снимков его пальцев.</translation>
    </message>
</context>
<context>
    <name>EnergyYinYangPage</name>
    <message>
        <source>Yin – Yang balance</source>
        <translation>Баланс Инь – Ян</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Сохранить как изображение</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Left side</source>
        <translation>Левая сторона</translation>
    </message>
    <message>
        <source>Right side</source>
        <translation>Правая сторона</translation>
    </message>
    <message>
        <source>Meridian</source>
        <translation>Меридиан</translation>
    </message>
    <message>
        <source>&lt;table align=&quot;center&quot; border=&quot;0&quot; cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;Low&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td nowrap=&quot;nowrap&quot;&gt;Lowered&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;Optimal&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;Increased&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;High&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</source>
        <translation>&lt;table align=&quot;center&quot; border=&quot;0&quot; cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;Низкая&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td nowrap=&quot;nowrap&quot;&gt;Пониженная&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;Оптимальная&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;Повышенная&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;Высокая&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
</context>
<context>
    <name>EnvironmentCloudWidget</name>
    <message>
        <source>Deviation</source>
        <translation>Отклонение</translation>
    </message>
    <message>
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <source>r.u.</source>
        <translation>отн. ед.</translation>
    </message>
    <message>
        <source>10E-2 J</source>
        <translation type="vanished">10E-2 Дж</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Площадь</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Интенсивность</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Энергия</translation>
    </message>
</context>
<context>
    <name>ExpLastModel</name>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Created (length)</source>
        <translation>Создано (длительность)</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Создано</translation>
    </message>
</context>
<context>
    <name>ExpLastWidget</name>
    <message>
        <source>Last scans</source>
        <translation>Последние сканирования</translation>
    </message>
</context>
<context>
    <name>ExpListContainer</name>
    <message>
        <source>Experiments</source>
        <translation>Измерения</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Сравнить</translation>
    </message>
    <message>
        <source>Send...</source>
        <translation>Отправить...</translation>
    </message>
    <message>
        <source>Send to user</source>
        <translation>Отправить пользователю</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Фильтр</translation>
    </message>
    <message>
        <source>Filter by date</source>
        <translation>Фильтр по дате</translation>
    </message>
    <message>
        <source>Filter by type</source>
        <translation>Фильтр по типу</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Вырезать</translation>
    </message>
    <message>
        <source>Cut to paste in other card</source>
        <translation>Вырезать для вставки в другую карточку</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Вставить</translation>
    </message>
    <message>
        <source>Paste experiment</source>
        <translation>Вставить измерение</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Метка</translation>
    </message>
    <message>
        <source>Type to search...</source>
        <translation>Поиск...</translation>
    </message>
    <message>
        <source>Add a note</source>
        <translation>Добавить заметку</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Сохранить изменения</translation>
    </message>
    <message>
        <source>Type to enter text...</source>
        <translation>Введите текст...</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Все</translation>
    </message>
    <message>
        <source>No label</source>
        <translation>Без метки</translation>
    </message>
    <message>
        <source>Empty label</source>
        <translation>Пустая метка</translation>
    </message>
    <message>
        <source>Edit labels...</source>
        <translation>Изменить метки...</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Вопрос</translation>
    </message>
    <message>
        <source>Delete experiment?</source>
        <translation>Удалить измерение?</translation>
    </message>
    <message>
        <source>Please enter LOGIN of the %1 user whom to send experiment to.</source>
        <translation>Введите ЛОГИН пользователя %1, которому нужно отправить измерение.</translation>
    </message>
    <message>
        <source>Error sending experiment.</source>
        <translation>Ошибка отправки измерения.</translation>
    </message>
    <message>
        <source> Invalid login.</source>
        <translation> Неверный логин.</translation>
    </message>
    <message>
        <source> Experiment already sent.</source>
        <translation> Измерение уже отправлено.</translation>
    </message>
    <message>
        <source>Experiment has been sent.</source>
        <translation>Измерение отправлено.</translation>
    </message>
    <message>
        <source>The note of the session of %1 is not saved.
Do you want to save it?</source>
        <translation>Заметка к измерению от %1 не сохранена.
Сохранить её?</translation>
    </message>
    <message>
        <source>Can&apos;t save the note of the session of %1: %2</source>
        <translation>Не удалось сохранить заметку к измерению от %1: %2</translation>
    </message>
</context>
<context>
    <name>ExpListModel</name>
    <message>
        <source>Created (length)</source>
        <translation>Создано (длительность)</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Создано</translation>
    </message>
</context>
<context>
    <name>ExpListView</name>
    <message>
        <source>Loading...</source>
        <translation>Загрузка...</translation>
    </message>
    <message>
        <source>Error loading experiment file.</source>
        <translation>Ошибка загрузки файла измерения.</translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation>Ошибка загрузки: %1</translation>
    </message>
    <message>
        <source>the document did not arrive complete</source>
        <translation>документ получен не полностью</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
</context>
<context>
    <name>ExpListWidget</name>
    <message>
        <source>Energy scans</source>
        <translation>Энергетические сканирования</translation>
    </message>
</context>
<context>
    <name>ExpRecvModel</name>
    <message>
        <source>From user</source>
        <translation>От пользователя</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Created (length)</source>
        <translation>Создано (длительность)</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Создано</translation>
    </message>
</context>
<context>
    <name>ExpRecvWidget</name>
    <message>
        <source>Received scans</source>
        <translation>Полученные сканирования</translation>
    </message>
</context>
<context>
    <name>ExpTypesModel</name>
    <message>
        <source>Full Scan</source>
        <translation>Полное сканирование</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>Стресс-тест</translation>
    </message>
    <message>
        <source>One Finger Scan</source>
        <translation>Сканирование одного пальца</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Окружающая среда</translation>
    </message>
    <message>
        <source>Before-After</source>
        <translation>До и после</translation>
    </message>
    <message>
        <source>Meditation Scan</source>
        <translation>Сканирование медитации</translation>
    </message>
</context>
<context>
    <name>ExperimentPropertyModel</name>
    <message>
        <source>Invalid return value.</source>
        <translation>Недопустимое возвращённое значение.</translation>
    </message>
</context>
<context>
    <name>ExperimentTempFile</name>
    <message>
        <source>The environment series of %1 started %2 was not uploaded: %3 It is kept and sent again at the next start.</source>
        <translation>Серия окружающей среды для %1, начатая %2, не загружена: %3 Она сохранена и будет отправлена снова при следующем запуске.</translation>
    </message>
    <message>
        <source>Its session type %1 is unknown.</source>
        <translation>Тип сеанса %1 неизвестен.</translation>
    </message>
    <message>
        <source>The environment series of %1 started %2 was recorded under the login %3. It is kept and uploaded when %3 logs in.</source>
        <translation>Серия окружающей среды %1, начатая %2, была записана под логином %3. Она сохранена и будет отправлена, когда войдёт %3.</translation>
    </message>
</context>
<context>
    <name>ExportFingerParamsDialog</name>
    <message>
        <source>Export options</source>
        <translation>Параметры экспорта</translation>
    </message>
    <message>
        <source>Sectors</source>
        <translation>Секторы</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Выбрать все</translation>
    </message>
    <message>
        <source>Unselect all</source>
        <translation>Снять выделение</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>Всё изображение</translation>
    </message>
    <message>
        <source>Please select at least one parameter and sector</source>
        <translation>Выберите хотя бы один параметр и сектор</translation>
    </message>
</context>
<context>
    <name>ExtTextBrowser</name>
    <message>
        <source>Loading images...</source>
        <translation>Загрузка изображений...</translation>
    </message>
</context>
<context>
    <name>ExtTextEdit</name>
    <message>
        <source>Resize image...</source>
        <translation>Изменить размер изображения...</translation>
    </message>
    <message>
        <source>Copy image to clipboard</source>
        <translation>Копировать изображение в буфер обмена</translation>
    </message>
    <message>
        <source>Select an image</source>
        <translation>Выберите изображение</translation>
    </message>
    <message>
        <source>JPEG (*.jpg *jpeg)
PNG (*.png)</source>
        <translation>JPEG (*.jpg *jpeg)
PNG (*.png)</translation>
    </message>
    <message>
        <source>Can&apos;t insert %1: it is no picture, and larger than %2 as text.</source>
        <translation>Не удаётся вставить %1: это не изображение, а как текст файл больше %2.</translation>
    </message>
</context>
<context>
    <name>Finger names</name>
    <message>
        <source>Whole image</source>
        <translation>Всё изображение</translation>
    </message>
    <message>
        <source>Bladder</source>
        <translation>Мочевой пузырь</translation>
    </message>
    <message>
        <source>Bladder (W)</source>
        <translation>Мочевой пузырь (W)</translation>
    </message>
    <message>
        <source>Cervical spine</source>
        <translation>Шейный отдел позвоночника</translation>
    </message>
    <message>
        <source>Cervical spine (W)</source>
        <translation>Шейный отдел позвоночника (W)</translation>
    </message>
    <message>
        <source>Coccyx</source>
        <translation>Копчик</translation>
    </message>
    <message>
        <source>Coccyx (W)</source>
        <translation>Копчик (W)</translation>
    </message>
    <message>
        <source>Colon</source>
        <translation>Толстый кишечник</translation>
    </message>
    <message>
        <source>Colon (W)</source>
        <translation>Толстый кишечник (W)</translation>
    </message>
    <message>
        <source>Heart</source>
        <translation>Сердце</translation>
    </message>
    <message>
        <source>Heart (W)</source>
        <translation>Сердце (W)</translation>
    </message>
    <message>
        <source>Hormonal system</source>
        <translation>Гормональная система</translation>
    </message>
    <message>
        <source>Hormonal system (W)</source>
        <translation>Гормональная система (W)</translation>
    </message>
    <message>
        <source>Immune system</source>
        <translation>Иммунная система</translation>
    </message>
    <message>
        <source>Immune system (W)</source>
        <translation>Иммунная система (W)</translation>
    </message>
    <message>
        <source>Jaw</source>
        <translation>Челюсть</translation>
    </message>
    <message>
        <source>Jaw (W)</source>
        <translation>Челюсть (W)</translation>
    </message>
    <message>
        <source>Kidney</source>
        <translation>Почка</translation>
    </message>
    <message>
        <source>Kidney (W)</source>
        <translation>Почка (W)</translation>
    </message>
    <message>
        <source>Liver</source>
        <translation>Печень</translation>
    </message>
    <message>
        <source>Liver (W)</source>
        <translation>Печень (W)</translation>
    </message>
    <message>
        <source>Lumbar spine</source>
        <translation>Поясничный отдел позвоночника</translation>
    </message>
    <message>
        <source>Lumbar spine (W)</source>
        <translation>Поясничный отдел позвоночника (W)</translation>
    </message>
    <message>
        <source>Lungs</source>
        <translation>Лёгкие</translation>
    </message>
    <message>
        <source>Lungs (W)</source>
        <translation>Лёгкие (W)</translation>
    </message>
    <message>
        <source>Nervous system</source>
        <translation>Нервная система</translation>
    </message>
    <message>
        <source>Nervous system (W)</source>
        <translation>Нервная система (W)</translation>
    </message>
    <message>
        <source>Sacrum</source>
        <translation>Крестец</translation>
    </message>
    <message>
        <source>Sacrum (W)</source>
        <translation>Крестец (W)</translation>
    </message>
    <message>
        <source>Stomach</source>
        <translation>Желудок</translation>
    </message>
    <message>
        <source>Stomach (W)</source>
        <translation>Желудок (W)</translation>
    </message>
    <message>
        <source>Thoracic spine</source>
        <translation>Грудной отдел позвоночника</translation>
    </message>
    <message>
        <source>Thoracic spine (W)</source>
        <translation>Грудной отдел позвоночника (W)</translation>
    </message>
</context>
<context>
    <name>FingerPanel</name>
    <message>
        <source>Edit image</source>
        <translation>Изменить изображение</translation>
    </message>
    <message>
        <source>Remove finger image</source>
        <translation>Удалить изображение пальца</translation>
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
        <translation>Название</translation>
    </message>
    <message>
        <source>Finger</source>
        <translation>Палец</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Площадь</translation>
    </message>
    <message>
        <source>Area (C)</source>
        <translation>Площадь (К)</translation>
    </message>
    <message>
        <source>Inner area</source>
        <translation>Внутренняя площадь</translation>
    </message>
    <message>
        <source>Inner noise</source>
        <translation>Внутренний шум</translation>
    </message>
    <message>
        <source>Inner noise (%)</source>
        <translation>Внутренний шум (%)</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Интенсивность</translation>
    </message>
    <message>
        <source>Norm area</source>
        <translation>Нормализованная площадь</translation>
    </message>
    <message>
        <source>EC</source>
        <translation>КЭ</translation>
    </message>
    <message>
        <source>FC</source>
        <translation>КФ</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>Длина внутреннего контура</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>Длина внешнего контура</translation>
    </message>
    <message>
        <source>Outer contour area</source>
        <translation>Площадь внешнего контура</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>Радиус внутреннего контура</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>Радиус внешнего контура</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Энергия</translation>
    </message>
    <message>
        <source>Energy (C)</source>
        <translation>Энергия (К)</translation>
    </message>
    <message>
        <source>Noise level</source>
        <translation>Уровень шума</translation>
    </message>
</context>
<context>
    <name>FingerSector</name>
    <message>
        <source>Name</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Start angle</source>
        <translation>Начальный угол</translation>
    </message>
    <message>
        <source>End angle</source>
        <translation>Конечный угол</translation>
    </message>
    <message>
        <source>Area (C)</source>
        <translation>Площадь (К)</translation>
    </message>
    <message>
        <source>Start contour index</source>
        <translation>Начальный индекс контура</translation>
    </message>
    <message>
        <source>End contour index</source>
        <translation>Конечный индекс контура</translation>
    </message>
</context>
<context>
    <name>FingerType</name>
    <message>
        <source>Right thumb</source>
        <translation>Правый большой</translation>
    </message>
    <message>
        <source>Right fore</source>
        <translation>Правый указательный</translation>
    </message>
    <message>
        <source>Right middle</source>
        <translation>Правый средний</translation>
    </message>
    <message>
        <source>Right ring</source>
        <translation>Правый безымянный</translation>
    </message>
    <message>
        <source>Right little</source>
        <translation>Правый мизинец</translation>
    </message>
    <message>
        <source>Left thumb</source>
        <translation>Левый большой</translation>
    </message>
    <message>
        <source>Left fore</source>
        <translation>Левый указательный</translation>
    </message>
    <message>
        <source>Left middle</source>
        <translation>Левый средний</translation>
    </message>
    <message>
        <source>Left ring</source>
        <translation>Левый безымянный</translation>
    </message>
    <message>
        <source>Left little</source>
        <translation>Левый мизинец</translation>
    </message>
    <message>
        <source>Right thumb finger</source>
        <translation>Правый большой палец</translation>
    </message>
    <message>
        <source>Right fore finger</source>
        <translation>Правый указательный палец</translation>
    </message>
    <message>
        <source>Right middle finger</source>
        <translation>Правый средний палец</translation>
    </message>
    <message>
        <source>Right ring finger</source>
        <translation>Правый безымянный палец</translation>
    </message>
    <message>
        <source>Right little finger</source>
        <translation>Мизинец правой руки</translation>
    </message>
    <message>
        <source>Left thumb finger</source>
        <translation>Левый большой палец</translation>
    </message>
    <message>
        <source>Left fore finger</source>
        <translation>Левый указательный палец</translation>
    </message>
    <message>
        <source>Left middle finger</source>
        <translation>Левый средний палец</translation>
    </message>
    <message>
        <source>Left ring finger</source>
        <translation>Левый безымянный палец</translation>
    </message>
    <message>
        <source>Left little finger</source>
        <translation>Мизинец левой руки</translation>
    </message>
</context>
<context>
    <name>FingersGridWidget</name>
    <message>
        <source>No image</source>
        <translation>Нет изображения</translation>
    </message>
</context>
<context>
    <name>FrameReadoutView</name>
    <message>
        <source>Device not connected</source>
        <translation>Прибор не подключён</translation>
    </message>
    <message>
        <source>No</source>
        <extracomment>Value of the intensity and pixel count while no histogram level is selected: none</extracomment>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Сохранить как изображение</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>Файлы PNG (*.png)</translation>
    </message>
</context>
<context>
    <name>FullReportOptionsDialog</name>
    <message>
        <source>Report options</source>
        <translation>Параметры отчёта</translation>
    </message>
    <message>
        <source>About Glimora</source>
        <translation>О программе Glimora</translation>
    </message>
    <message>
        <source>Energy Field</source>
        <translation>Энергетическое поле</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Анализ</translation>
    </message>
    <message>
        <source>Area diagram</source>
        <translation>Диаграмма площади</translation>
    </message>
    <message>
        <source>Energy diagram</source>
        <translation>Диаграмма энергии</translation>
    </message>
    <message>
        <source>Energy balance</source>
        <translation>Энергетический баланс</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Чакры</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Доши</translation>
    </message>
    <message>
        <source>Biorhythms</source>
        <translation>Биоритмы</translation>
    </message>
    <message>
        <source>Yin - Yang meridians</source>
        <translation>Меридианы Инь – Ян</translation>
    </message>
    <message>
        <source>Functional condition of organs and systems</source>
        <translation>Функциональное состояние органов и систем</translation>
    </message>
    <message>
        <source>Conclusions and Recommendations</source>
        <translation>Заключения и рекомендации</translation>
    </message>
</context>
<context>
    <name>GMDDocument</name>
    <message>
        <source>Can&apos;t open %1: %2</source>
        <translation>Не удалось открыть %1: %2</translation>
    </message>
    <message>
        <source>Can&apos;t read %1: %2</source>
        <translation>Не удалось прочитать %1: %2</translation>
    </message>
    <message>
        <source>Nesting deeper than %1 levels.</source>
        <translation>Вложенность глубже %1 уровней.</translation>
    </message>
    <message>
        <source>The top element %1 is a value, not a node.</source>
        <translation>Элемент верхнего уровня %1 является значением, а не узлом.</translation>
    </message>
</context>
<context>
    <name>GMDDocumentModel</name>
    <message>
        <source>Parameter</source>
        <translation>Параметр</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Значение</translation>
    </message>
</context>
<context>
    <name>GrabImagePreviewWidget</name>
    <message>
        <source>Image preview</source>
        <translation>Предварительный просмотр изображения</translation>
    </message>
    <message>
        <source>No image</source>
        <translation>Нет изображения</translation>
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
        <translation>Число пикселей</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Интенсивность</translation>
    </message>
</context>
<context>
    <name>InterruptedSessionPrompt</name>
    <message>
        <source>Interrupted session</source>
        <translation>Прерванное измерение</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>The interrupted session of %1 could not be kept: %2. It stays and is offered again at the next start.</source>
        <translation>Не удалось сохранить прерванное измерение %1: %2. Оно остаётся и будет предложено снова при следующем запуске.</translation>
    </message>
</context>
<context>
    <name>InterruptedSessions</name>
    <message>
        <source>An interrupted environment series of %1 was found (started %2, samples recorded: %3). Keep it as an offline session for a later upload, or discard it?</source>
        <translation>Найдена прерванная серия окружающей среды %1 (начата %2, записано значений: %3). Сохранить её как офлайн-измерение для последующей отправки или удалить?</translation>
    </message>
    <message>
        <source>An interrupted session of %1 was found (started %2, fingers taken: %3). Keep it as an offline session for a later upload, or discard it?</source>
        <translation>Найдено прерванное измерение %1 (начато %2, снято пальцев: %3). Сохранить его как офлайн-измерение для последующей отправки или удалить?</translation>
    </message>
</context>
<context>
    <name>JSONModel</name>
    <message>
        <source>Invalid return value</source>
        <translation>Недопустимое возвращённое значение</translation>
    </message>
</context>
<context>
    <name>JSONTableView</name>
    <message>
        <source>Please wait...</source>
        <translation>Пожалуйста, подождите...</translation>
    </message>
</context>
<context>
    <name>JSONTableWidget</name>
    <message>
        <source>Previous</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Далее</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Обновить</translation>
    </message>
</context>
<context>
    <name>LabelJSONModel</name>
    <message>
        <source>Color</source>
        <translation>Цвет</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Название</translation>
    </message>
</context>
<context>
    <name>LabelsDialog</name>
    <message>
        <source>Labels [*]</source>
        <translation>Метки [*]</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Add labels</source>
        <translation>Добавить метки</translation>
    </message>
    <message>
        <source>Add label</source>
        <translation>Добавить метку</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Go to</source>
        <translation>Перейти</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Метка</translation>
    </message>
    <message>
        <source>Please enter label</source>
        <translation>Введите метку</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Вопрос</translation>
    </message>
    <message>
        <source>Delete label ?</source>
        <translation>Удалить метку?</translation>
    </message>
    <message>
        <source>The series is shorter than the interval: no label was added.</source>
        <translation>Серия короче интервала: ни одна метка не добавлена.</translation>
    </message>
</context>
<context>
    <name>LabelsIntervalDialog</name>
    <message>
        <source>Labels interval</source>
        <translation>Интервал меток</translation>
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
        <translation>Суффикс</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Метка</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>Langname</source>
        <translation>Русский</translation>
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
        <translation type="vanished">Логин</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>Remember me</source>
        <translation>Запомнить меня</translation>
    </message>
    <message>
        <source>Don&apos;t need to connect?</source>
        <translation>Подключение не требуется?</translation>
    </message>
    <message>
        <source>Work offline</source>
        <translation>Работать офлайн</translation>
    </message>
    <message>
        <source>Delete my account</source>
        <translation>Удалить мою учётную запись</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Forgot password?</source>
        <translation>Забыли пароль?</translation>
    </message>
    <message>
        <source>Please enter password</source>
        <translation>Введите пароль</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Login</source>
        <comment>caption of the user name field</comment>
        <extracomment>The name the user logs in with (a noun, not the action)</extracomment>
        <translation>Логин</translation>
    </message>
    <message>
        <source>Login</source>
        <comment>button</comment>
        <extracomment>Button that logs the user in (the action)</extracomment>
        <translation>Войти</translation>
    </message>
</context>
<context>
    <name>LoginManager</name>
    <message>
        <source>You are using old version of %1 software. Please update your %1.</source>
        <translation>Вы используете устаревшую версию программы %1. Обновите %1.</translation>
    </message>
    <message>
        <source>The service refused the login (error %1).</source>
        <translation>Сервис отклонил вход (ошибка %1).</translation>
    </message>
    <message>
        <source>Can&apos;t init data source: the service address &quot;%1&quot; is not valid (setting %2).</source>
        <translation>Не удалось инициализировать источник данных: адрес сервиса «%1» недействителен (параметр %2).</translation>
    </message>
    <message>
        <source>The login was cancelled.</source>
        <translation>Вход отменён.</translation>
    </message>
    <message>
        <source>The service did not answer in time. Please try again later.</source>
        <translation>Сервис не ответил вовремя. Повторите попытку позже.</translation>
    </message>
</context>
<context>
    <name>LonePlotScaleDialog</name>
    <message>
        <source>Y Axis</source>
        <translation>Ось Y</translation>
    </message>
    <message>
        <source>Manual scale</source>
        <translation>Ручной масштаб</translation>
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
        <translation>Выйти</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="vanished">Выход</translation>
    </message>
    <message>
        <source>File</source>
        <translation type="vanished">Файл</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Can&apos;t open %1: %2</source>
        <translation type="vanished">Не удалось открыть %1: %2</translation>
    </message>
    <message>
        <source>Full Scan</source>
        <translation>Полное сканирование</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Окружающая среда</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Импорт</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>Стресс-тест</translation>
    </message>
    <message>
        <source>My Account</source>
        <translation>Моя учётная запись</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Открыть файл</translation>
    </message>
    <message>
        <source>Save debug information...</source>
        <translation>Сохранить отладочную информацию...</translation>
    </message>
    <message>
        <source>One Finger</source>
        <translation>Один палец</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>База данных</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Недавние</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Сравнить</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Полученные</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Загрузить</translation>
    </message>
    <message>
        <source>Upload offline experiments</source>
        <translation>Загрузить офлайн-измерения</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Калибровка</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Видео</translation>
    </message>
    <message>
        <source>Recorded videos</source>
        <translation>Записанные видео</translation>
    </message>
    <message>
        <source>Tracker</source>
        <translation>Трекер</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Учётная запись</translation>
    </message>
    <message>
        <source>View debug information...</source>
        <translation>Просмотреть отладочную информацию...</translation>
    </message>
    <message>
        <source>Tune device</source>
        <translation>Настройка прибора</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Настройки...</translation>
    </message>
    <message>
        <source>Please stop the experiment.</source>
        <translation>Остановите измерение.</translation>
    </message>
    <message>
        <source>Can&apos;t close while uploading.</source>
        <translation>Невозможно закрыть программу во время загрузки.</translation>
    </message>
    <message>
        <source>Open File...</source>
        <translation>Открыть файл...</translation>
    </message>
    <message>
        <source>%1 files (*.gmd);;All Files (*)</source>
        <translation>Файлы %1 (*.gmd);;Все файлы (*)</translation>
    </message>
    <message>
        <source>Save debug information</source>
        <translation>Сохранить отладочную информацию</translation>
    </message>
    <message>
        <source>Zip files (*.zip)</source>
        <translation>ZIP-архивы (*.zip)</translation>
    </message>
    <message>
        <source>Saving debug information</source>
        <translation>Сохранение отладочной информации</translation>
    </message>
    <message>
        <source>Please be patient. This may take a few moments.</source>
        <translation>Пожалуйста, подождите. Это может занять некоторое время.</translation>
    </message>
    <message>
        <source>Can&apos;t write the debug information to %1.</source>
        <translation>Не удалось записать отладочную информацию в %1.</translation>
    </message>
    <message>
        <source>Please enter password</source>
        <translation>Введите пароль</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>Обновление программы</translation>
    </message>
    <message>
        <source>New version of %1 is available (&lt;b&gt;%2&lt;/b&gt;). Would you like to download and install now?</source>
        <translation>Доступна новая версия %1 (&lt;b&gt;%2&lt;/b&gt;). Загрузить и установить её сейчас?</translation>
    </message>
    <message>
        <source>The update program could not be started. %1 goes on with this version.</source>
        <translation>Не удалось запустить программу обновления. %1 продолжит работу с текущей версией.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>Can&apos;t open %1</source>
        <translation>Не удалось открыть %1</translation>
    </message>
    <message>
        <source>The debug information was saved to %1.</source>
        <translation>Отладочная информация сохранена в %1.</translation>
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
        <translation>Сохранить как изображение</translation>
    </message>
    <message>
        <source>Edit labels</source>
        <translation>Изменить метки</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Вырезать</translation>
    </message>
    <message>
        <source>Print all</source>
        <translation>Печатать всё</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Увеличить</translation>
    </message>
    <message>
        <source>Increase X scale</source>
        <translation>Увеличить масштаб по X</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Уменьшить</translation>
    </message>
    <message>
        <source>Decrease X scale</source>
        <translation>Уменьшить масштаб по X</translation>
    </message>
    <message>
        <source>To begin</source>
        <translation>В начало</translation>
    </message>
    <message>
        <source>To end</source>
        <translation>В конец</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Далее</translation>
    </message>
    <message>
        <source>Save to CSV</source>
        <translation>Сохранить в CSV</translation>
    </message>
    <message>
        <source>Save selected</source>
        <translation>Сохранить выделенное</translation>
    </message>
    <message>
        <source>Save selected to new file</source>
        <translation>Сохранить выделенное в новый файл</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Increase Y scale</source>
        <translation>Увеличить масштаб по Y</translation>
    </message>
    <message>
        <source>Decrease Y scale</source>
        <translation>Уменьшить масштаб по Y</translation>
    </message>
    <message>
        <source>Print selected</source>
        <translation>Печатать выделенное</translation>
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
        <translation>Панель инструментов</translation>
    </message>
    <message>
        <source>Put labels at the beginning and at the end of the areas of influence and background areas. As a result of calculation statistical difference between mentioned areas will be evaluated. Use right mouse button to add label.</source>
        <translation>Поставьте метки в начале и в конце участков воздействия и фоновых участков. В результате расчёта будет оценено статистическое различие между этими участками. Чтобы добавить метку, используйте правую кнопку мыши.</translation>
    </message>
    <message>
        <source>Edit labels</source>
        <translation>Изменить метки</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Увеличить</translation>
    </message>
    <message>
        <source>Increase X scale</source>
        <translation>Увеличить масштаб по X</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Уменьшить</translation>
    </message>
    <message>
        <source>Decrease X scale</source>
        <translation>Уменьшить масштаб по X</translation>
    </message>
    <message>
        <source>To begin</source>
        <translation>В начало</translation>
    </message>
    <message>
        <source>To end</source>
        <translation>В конец</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Конец</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Далее</translation>
    </message>
    <message>
        <source>Increase Y scale</source>
        <translation>Увеличить масштаб по Y</translation>
    </message>
    <message>
        <source>Decrease Y scale</source>
        <translation>Уменьшить масштаб по Y</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Рассчитать</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Метка</translation>
    </message>
    <message>
        <source>Please enter label</source>
        <translation>Введите метку</translation>
    </message>
    <message>
        <source>Hypoactive / geopatogenic stress</source>
        <translation>Гипоактивная / геопатогенный стресс</translation>
    </message>
    <message>
        <source>No use</source>
        <extracomment>In the column Use: an environment that should not be used</extracomment>
        <translation>Не использовать</translation>
    </message>
    <message>
        <source>Slows down drastically, sucks the energy</source>
        <translation>Резко замедляет, забирает энергию</translation>
    </message>
    <message>
        <source>Low activity</source>
        <translation>Низкая активность</translation>
    </message>
    <message>
        <source>Meditation</source>
        <translation>Медитация</translation>
    </message>
    <message>
        <source>Slowing down the metabolism, calming down</source>
        <translation>Замедление обмена веществ, успокоение</translation>
    </message>
    <message>
        <source>Normal activity</source>
        <translation>Нормальная активность</translation>
    </message>
    <message>
        <source>Sleep, restoring the energy, leisure</source>
        <translation>Сон, восстановление энергии, отдых</translation>
    </message>
    <message>
        <source>Maintaining normal functional activity</source>
        <translation>Поддержание нормальной функциональной активности</translation>
    </message>
    <message>
        <source>High activity</source>
        <translation>Высокая активность</translation>
    </message>
    <message>
        <source>Work, sport activities</source>
        <translation>Работа, спортивная активность</translation>
    </message>
    <message>
        <source>Activation of metabolism</source>
        <translation>Активизация обмена веществ</translation>
    </message>
    <message>
        <source>Hyperactive</source>
        <translation>Гиперактивная</translation>
    </message>
    <message>
        <source>Hyperactivation, fast exhaustion</source>
        <translation>Гиперактивация, быстрое истощение</translation>
    </message>
    <message>
        <source>Abnormal</source>
        <translation>Аномальная</translation>
    </message>
    <message>
        <source>Chaotic changes of stress level</source>
        <translation>Хаотические изменения уровня стресса</translation>
    </message>
    <message>
        <source>Begin</source>
        <translation>Начало</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Number of points</source>
        <translation>Число точек</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Длительность</translation>
    </message>
    <message>
        <source>Deviation S</source>
        <translation>Отклонение S</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Значение</translation>
    </message>
    <message>
        <source>Student&apos;s t-test</source>
        <translation>t-критерий Стьюдента</translation>
    </message>
    <message>
        <source>Mann-Whitney U-test</source>
        <translation>U-критерий Манна – Уитни</translation>
    </message>
    <message>
        <source>Activity Level of Environment</source>
        <translation>Уровень активности окружающей среды</translation>
    </message>
    <message>
        <source>rel. units</source>
        <translation>отн. ед.</translation>
    </message>
    <message>
        <source>Type of the environment</source>
        <translation>Тип окружающей среды</translation>
    </message>
    <message>
        <source>Use</source>
        <extracomment>Heads the column of what an environment is good for (a noun)</extracomment>
        <translation>Применение</translation>
    </message>
    <message>
        <source>Influence on a person</source>
        <translation>Влияние на человека</translation>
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
        <translation>Сохранить как изображение</translation>
    </message>
    <message>
        <source>Edit labels</source>
        <translation>Изменить метки</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Вырезать</translation>
    </message>
    <message>
        <source>Print all</source>
        <translation>Печатать всё</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Увеличить</translation>
    </message>
    <message>
        <source>Increase X scale</source>
        <translation>Увеличить масштаб по X</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Уменьшить</translation>
    </message>
    <message>
        <source>Decrease X scale</source>
        <translation>Уменьшить масштаб по X</translation>
    </message>
    <message>
        <source>To begin</source>
        <translation>В начало</translation>
    </message>
    <message>
        <source>To end</source>
        <translation>В конец</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Далее</translation>
    </message>
    <message>
        <source>Save to CSV</source>
        <translation>Сохранить в CSV</translation>
    </message>
    <message>
        <source>Save selected</source>
        <translation>Сохранить выделенное</translation>
    </message>
    <message>
        <source>Save selected to new file</source>
        <translation>Сохранить выделенное в новый файл</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Increase Y scale</source>
        <translation>Увеличить масштаб по Y</translation>
    </message>
    <message>
        <source>Decrease Y scale</source>
        <translation>Уменьшить масштаб по Y</translation>
    </message>
    <message>
        <source>Print selected</source>
        <translation>Печатать выделенное</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Статистика</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Анализ</translation>
    </message>
    <message>
        <source>Cloud</source>
        <translation>Облако</translation>
    </message>
    <message>
        <source>Play video</source>
        <translation>Воспроизвести видео</translation>
    </message>
</context>
<context>
    <name>MonthNames</name>
    <message>
        <source>Jan</source>
        <translation>Янв</translation>
    </message>
    <message>
        <source>Feb</source>
        <translation>Фев</translation>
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
        <translation>Май</translation>
    </message>
    <message>
        <source>Jun</source>
        <translation>Июн</translation>
    </message>
    <message>
        <source>Jul</source>
        <translation>Июл</translation>
    </message>
    <message>
        <source>Aug</source>
        <translation>Авг</translation>
    </message>
    <message>
        <source>Sep</source>
        <translation>Сен</translation>
    </message>
    <message>
        <source>Oct</source>
        <translation>Окт</translation>
    </message>
    <message>
        <source>Nov</source>
        <translation>Ноя</translation>
    </message>
    <message>
        <source>Dec</source>
        <translation>Дек</translation>
    </message>
</context>
<context>
    <name>MultiPlotWidget</name>
    <message>
        <source>Area</source>
        <translation>Площадь</translation>
    </message>
    <message>
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Интенсивность</translation>
    </message>
    <message>
        <source>r.u.</source>
        <translation>отн. ед.</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Энергия</translation>
    </message>
    <message>
        <source>10E-2 J</source>
        <translation type="vanished">10E-2 Дж</translation>
    </message>
    <message>
        <source>Area deviation</source>
        <translation>Отклонение площади</translation>
    </message>
    <message>
        <source>Entropy</source>
        <translation>Энтропия</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Mid area</source>
        <translation>Средняя площадь</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Метка</translation>
    </message>
</context>
<context>
    <name>NeuroReport</name>
    <message>
        <source>The level of psychodynamics</source>
        <translation>Уровень психодинамики</translation>
    </message>
    <message>
        <source>Neurodynamic characteristics</source>
        <translation>Нейродинамические характеристики</translation>
    </message>
    <message>
        <source>Dominance of arousal processes</source>
        <translation>Преобладание процессов возбуждения</translation>
    </message>
    <message>
        <source>Dominance of inhibition processes</source>
        <translation>Преобладание процессов торможения</translation>
    </message>
    <message>
        <source>Stable psychodynamics. The nervous system is strong: the state is harmonious and steady, and most likely the person is content with life.&lt;br&gt;- Attention rests on one task and one goal.</source>
        <translation>Стабильная психодинамика. Нервная система сильная: состояние гармоничное и устойчивое, и, скорее всего, человек доволен жизнью.&lt;br&gt;- Внимание сосредоточено на одной задаче и одной цели.</translation>
    </message>
    <message>
        <source>Mobile psychodynamics. The person is busy with several tasks at once that cost energy, with too many of them, or with a few significant tasks that pull attention in different directions.&lt;br&gt;- Mental or physical fatigue may also keep the person from concentrating for long.</source>
        <translation>Подвижная психодинамика. Человек занят одновременно несколькими энергозатратными задачами, слишком большим их числом или несколькими значимыми задачами, которые тянут внимание в разные стороны.&lt;br&gt;- Сосредоточиться надолго также может мешать психическая или физическая усталость.</translation>
    </message>
    <message>
        <source>Unstable psychodynamics. Lability is high and the nervous system is weak: the person is very nervous, goals and thoughts jump from one to another.&lt;br&gt;- Anxiety is high; deconcentration or panic is possible.</source>
        <translation>Неустойчивая психодинамика. Лабильность высокая, нервная система слабая: человек очень нервничает, цели и мысли перескакивают с одной на другую.&lt;br&gt;- Тревожность высокая; возможны расфокусированность или паника.</translation>
    </message>
    <message>
        <source>The level of self-actualization of the individual.</source>
        <translation>Уровень самореализации личности.</translation>
    </message>
    <message>
        <source>Stability of social self-perception, the comfort of the social environment.</source>
        <translation>Стабильность социального самовосприятия, комфорт социальной среды.</translation>
    </message>
    <message>
        <source>Situational control.</source>
        <translation>Ситуационный контроль.</translation>
    </message>
    <message>
        <source>Emotional lability.</source>
        <translation>Эмоциональная лабильность.</translation>
    </message>
    <message>
        <source>Communication readiness.</source>
        <translation>Готовность к общению.</translation>
    </message>
    <message>
        <source>Conscious-subconscious balance.</source>
        <translation>Баланс сознания и подсознания.</translation>
    </message>
    <message>
        <source>The level of intellectual concentration.</source>
        <translation>Уровень интеллектуальной концентрации.</translation>
    </message>
    <message>
        <source>A confident person with a definite goal.</source>
        <translation>Уверенный человек с определённой целью.</translation>
    </message>
    <message>
        <source>A need to show or prove oneself to too many people or in too many things.</source>
        <translation>Потребность проявить или доказать себя слишком многим людям или в слишком многих делах.</translation>
    </message>
    <message>
        <source>Very insecure: worried about how others see the person, or in a panic over changes in life.</source>
        <translation>Сильная неуверенность: беспокойство о том, как человека видят другие, или паника из-за перемен в жизни.</translation>
    </message>
    <message>
        <source>Relaxed and trusting; comfortable in the surroundings, with a definite goal.</source>
        <translation>Расслаблен и доверчив; комфортно чувствует себя в окружении, имеет определённую цель.</translation>
    </message>
    <message>
        <source>Several equally essential tasks keep changing the person&apos;s plans.</source>
        <translation>Несколько одинаково важных задач постоянно меняют планы человека.</translation>
    </message>
    <message>
        <source>Stress from a lost sense of security or from global changes in life.</source>
        <translation>Стресс из-за утраты чувства безопасности или глобальных перемен в жизни.</translation>
    </message>
    <message>
        <source>At peace: no control is needed, or only the control of one definite situation.</source>
        <translation>Спокойствие: контроль не нужен или нужен только контроль одной определённой ситуации.</translation>
    </message>
    <message>
        <source>Too many changes at once, or random events weigh heavily.</source>
        <translation>Слишком много перемен одновременно, или случайные события сильно тяготят.</translation>
    </message>
    <message>
        <source>Panic from an irrational fear or from adverse events beyond control.</source>
        <translation>Паника из-за иррационального страха или неблагоприятных событий, которые невозможно контролировать.</translation>
    </message>
    <message>
        <source>Satisfied with emotional contact; attention is on definite people.</source>
        <translation>Удовлетворён эмоциональным контактом; внимание сосредоточено на определённых людях.</translation>
    </message>
    <message>
        <source>A mobile temperament, or several objects of emotion at once.</source>
        <translation>Подвижный темперамент или несколько объектов эмоций одновременно.</translation>
    </message>
    <message>
        <source>Severe stress, panic or an unstable psycho-emotional state.</source>
        <translation>Сильный стресс, паника или неустойчивое психоэмоциональное состояние.</translation>
    </message>
    <message>
        <source>Harmonious: no need to communicate, but no unwillingness either.</source>
        <translation>Гармония: нет потребности в общении, но нет и нежелания общаться.</translation>
    </message>
    <message>
        <source>A conflict between the need to communicate and not being ready for it.</source>
        <translation>Конфликт между потребностью в общении и неготовностью к нему.</translation>
    </message>
    <message>
        <source>A strong conflict between the need to communicate and not being ready for it, to the point of panic.</source>
        <translation>Сильный конфликт между потребностью в общении и неготовностью к нему, вплоть до паники.</translation>
    </message>
    <message>
        <source>Harmony and calm; no decisions that call for intuition.</source>
        <translation>Гармония и спокойствие; нет решений, требующих интуиции.</translation>
    </message>
    <message>
        <source>Anxiety from a danger that is sensed but cannot be located, or from too many disturbing things.</source>
        <translation>Тревога из-за опасности, которая ощущается, но не может быть определена, или из-за слишком многих беспокоящих вещей.</translation>
    </message>
    <message>
        <source>Prone to panic attacks; an unstable, anxious state.</source>
        <translation>Склонность к паническим атакам; неустойчивое, тревожное состояние.</translation>
    </message>
    <message>
        <source>Full of strength; intellectual tasks are either absent or clearly defined.</source>
        <translation>Полон сил; интеллектуальных задач либо нет, либо они чётко определены.</translation>
    </message>
    <message>
        <source>A mobile nature, or several equally important intellectual tasks.</source>
        <translation>Подвижный характер или несколько одинаково важных интеллектуальных задач.</translation>
    </message>
    <message>
        <source>Deconcentration and absent-mindedness caused by stress, illness or substances.</source>
        <translation>Расфокусированность и рассеянность из-за стресса, болезни или воздействия веществ.</translation>
    </message>
    <message>
        <source>Depressed, or so tired that the opinion of others no longer matters.</source>
        <translation>Подавлен или так устал, что мнение других уже не важно.</translation>
    </message>
    <message>
        <source>Exhausted: no strength left to improve comfort or relations.</source>
        <translation>Истощение: не осталось сил улучшать комфорт или отношения.</translation>
    </message>
    <message>
        <source>Exhausted: situational control is not possible.</source>
        <translation>Истощение: ситуационный контроль невозможен.</translation>
    </message>
    <message>
        <source>Tired, perhaps depressed; emotions are not shown.</source>
        <translation>Устал, возможно, подавлен; эмоции не проявляются.</translation>
    </message>
    <message>
        <source>Very tired and not ready to communicate.</source>
        <translation>Сильно устал и не готов к общению.</translation>
    </message>
    <message>
        <source>An irrational fear of a definite object, or fixation on a decision taken without data.</source>
        <translation>Иррациональный страх перед определённым объектом или фиксация на решении, принятом без данных.</translation>
    </message>
    <message>
        <source>Very tired and unable to do intellectual work.</source>
        <translation>Сильно устал и не способен к интеллектуальной работе.</translation>
    </message>
    <message>
        <source>A need to prove something to oneself or to close people.</source>
        <translation>Потребность что-то доказать себе или близким людям.</translation>
    </message>
    <message>
        <source>A need for comfort for oneself and loved ones, for solitude or for tactile contact.</source>
        <translation>Потребность в комфорте для себя и близких, в уединении или в тактильном контакте.</translation>
    </message>
    <message>
        <source>A need to manage and control within the family.</source>
        <translation>Потребность управлять и контролировать в семье.</translation>
    </message>
    <message>
        <source>Feelings go out to definite close people.</source>
        <translation>Чувства направлены на определённых близких людей.</translation>
    </message>
    <message>
        <source>A need to communicate only with close people or on a definite subject.</source>
        <translation>Потребность в общении только с близкими людьми или на определённую тему.</translation>
    </message>
    <message>
        <source>Anticipating events or deciding under uncertainty in personal matters; intuitively feeling a close person.</source>
        <translation>Предвидение событий или принятие решений в условиях неопределённости в личных делах; интуитивное чувствование близкого человека.</translation>
    </message>
    <message>
        <source>Intellectual concentration for personal purposes.</source>
        <translation>Интеллектуальная концентрация на личных целях.</translation>
    </message>
    <message>
        <source>A need to show oneself as a specialist or a leader in society.</source>
        <translation>Потребность проявить себя как специалист или лидер в обществе.</translation>
    </message>
    <message>
        <source>A need for an active, friendly atmosphere outside, or for a change of surroundings.</source>
        <translation>Потребность в активной, дружелюбной обстановке вне дома или в смене обстановки.</translation>
    </message>
    <message>
        <source>A need to manage and control in society.</source>
        <translation>Потребность управлять и контролировать в обществе.</translation>
    </message>
    <message>
        <source>Work or a life goal devoted to care and love for people.</source>
        <translation>Работа или жизненная цель, посвящённая заботе о людях и любви к ним.</translation>
    </message>
    <message>
        <source>A need to communicate with society.</source>
        <translation>Потребность в общении с обществом.</translation>
    </message>
    <message>
        <source>Anticipating events or deciding under uncertainty at work or in society.</source>
        <translation>Предвидение событий или принятие решений в условиях неопределённости на работе или в обществе.</translation>
    </message>
    <message>
        <source>Intellectual concentration for business or socially essential purposes.</source>
        <translation>Интеллектуальная концентрация на деловых или социально значимых целях.</translation>
    </message>
    <message>
        <source>Hyperactivity and strong emotional excitement.&lt;br&gt;- Monotonous, concentrated work is not possible now.&lt;br&gt;- Intense physical activity is needed to calm down.</source>
        <translation>Гиперактивность и сильное эмоциональное возбуждение.&lt;br&gt;- Монотонная сосредоточенная работа сейчас невозможна.&lt;br&gt;- Чтобы успокоиться, нужна интенсивная физическая активность.</translation>
    </message>
    <message>
        <source>Starts acting easily and quickly and suits active tasks.&lt;br&gt;- Concentrated intellectual work needs a calm setting.</source>
        <translation>Легко и быстро начинает действовать, подходит для активных задач.&lt;br&gt;- Для сосредоточенной интеллектуальной работы нужна спокойная обстановка.</translation>
    </message>
    <message>
        <source>A strongly inhibited state: meditation or deep concentration, or severe fatigue.&lt;br&gt;- Fast, active work is not possible now.</source>
        <translation>Сильно заторможенное состояние: медитация, глубокая сосредоточенность или сильная усталость.&lt;br&gt;- Быстрая, активная работа сейчас невозможна.</translation>
    </message>
    <message>
        <source>Inclined to sedentary, concentrated and diligent work.&lt;br&gt;- Works best in silence with few people around.</source>
        <translation>Склонен к сидячей, сосредоточенной и усердной работе.&lt;br&gt;- Лучше всего работает в тишине, когда рядом мало людей.</translation>
    </message>
    <message>
        <source>A balanced state.&lt;br&gt;- Copes with any familiar task, active or concentrated.</source>
        <translation>Сбалансированное состояние.&lt;br&gt;- Справляется с любой привычной задачей, активен или сосредоточен.</translation>
    </message>
</context>
<context>
    <name>NewExpWidget</name>
    <message>
        <source>Experiment</source>
        <translation>Измерение</translation>
    </message>
    <message>
        <source>Calibration data doesn&apos;t exist or is obsolete. Please proceed to calibration.</source>
        <translation>Данные калибровки отсутствуют или устарели. Выполните калибровку.</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Окружающая среда</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Импорт</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Старт</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Остановить</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Настройки...</translation>
    </message>
    <message>
        <source>Add label</source>
        <translation>Добавить метку</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Во весь экран</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>&lt;b&gt;Please wait. Background evaluation.&lt;/b&gt;</source>
        <translation>&lt;b&gt;Пожалуйста, подождите. Идёт фоновая обработка.&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Full Scan</source>
        <translation>Полное сканирование</translation>
    </message>
    <message>
        <source>Fan</source>
        <translation>Вентилятор</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Сканировать</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Пожалуйста, подождите...</translation>
    </message>
    <message>
        <source>Auto clean</source>
        <translation>Автоочистка</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>Ellipse up</source>
        <translation>Эллипс вверх</translation>
    </message>
    <message>
        <source>Analyze</source>
        <translation>Анализировать</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>Стресс-тест</translation>
    </message>
    <message>
        <source>One Finger Scan</source>
        <translation>Сканирование одного пальца</translation>
    </message>
    <message>
        <source>Please select finger to scan</source>
        <translation>Выберите палец для сканирования</translation>
    </message>
    <message>
        <source>Place your finger on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>Поместите палец на объектив прибора и нажмите пробел или кнопку &lt;b&gt;Сканировать&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Scan serie</source>
        <translation>Сканировать серию</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Изображения</translation>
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
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Калибровка</translation>
    </message>
    <message>
        <source>Device info</source>
        <translation>Сведения о приборе</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Insert the metal cylinder to the lens window of the device and click &lt;b&gt;Start&lt;/b&gt;. Before calibration clean glass surfaces with dry cloth.</source>
        <translation>Вставьте металлический цилиндр в окно объектива прибора и нажмите &lt;b&gt;Старт&lt;/b&gt;. Перед калибровкой протрите стеклянные поверхности сухой тканью.</translation>
    </message>
    <message>
        <source>Image preview</source>
        <translation>Предварительный просмотр изображения</translation>
    </message>
    <message>
        <source>Add a note</source>
        <translation>Добавить заметку</translation>
    </message>
    <message>
        <source>Select device</source>
        <translation>Выбрать прибор</translation>
    </message>
    <message>
        <source>Unable to find your %1 device!</source>
        <translation>Не удалось найти прибор %1!</translation>
    </message>
    <message>
        <source>Please connect the device to your computer now.</source>
        <translation>Подключите прибор к компьютеру.</translation>
    </message>
    <message>
        <source>Calibration failed!</source>
        <translation>Калибровка не удалась!</translation>
    </message>
    <message>
        <source>Please check the position of the metal cylinder and both contact ends of the calibration wire and try again. If this message will appear again - please contact your dealer.</source>
        <translation>Проверьте положение металлического цилиндра и обоих контактов калибровочного провода и повторите попытку. Если это сообщение появится снова, обратитесь к своему дилеру.</translation>
    </message>
    <message>
        <source>Please take out the metal cylinder insert, ventilate the area around the glass electrode and put the metal cylinder insert back.</source>
        <translation>Извлеките металлический цилиндр, проветрите область вокруг стеклянного электрода и установите цилиндр обратно.</translation>
    </message>
    <message numerus="yes">
        <source>Next cycle will start in %n second(s)</source>
        <translation>
            <numerusform>Следующий цикл начнётся через %n секунду</numerusform>
            <numerusform>Следующий цикл начнётся через %n секунды</numerusform>
            <numerusform>Следующий цикл начнётся через %n секунд</numerusform>
        </translation>
    </message>
    <message>
        <source>Preparing your results</source>
        <translation>Подготовка результатов</translation>
    </message>
    <message>
        <source>Please be patient. This may take a few moments.</source>
        <translation>Пожалуйста, подождите. Это может занять некоторое время.</translation>
    </message>
    <message>
        <source>Recalculating fingers</source>
        <translation>Пересчёт пальцев</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Калибровать</translation>
    </message>
    <message>
        <source>New</source>
        <extracomment>Legend name of the series being measured now (the new data), not the command &quot;New&quot;</extracomment>
        <translation>Новые данные</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>Place item on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>Поместите объект на объектив прибора и нажмите пробел или кнопку &lt;b&gt;Сканировать&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Calculation and visualization not available in offline mode. Conduct Corvane scan offline and log into the %1 software to view results.</source>
        <translation>Расчёт и визуализация недоступны в автономном режиме. Проведите сканирование Corvane в автономном режиме и войдите в программу %1, чтобы увидеть результаты.</translation>
    </message>
    <message>
        <source>Select directory containing finger images</source>
        <translation>Выберите папку с изображениями пальцев</translation>
    </message>
    <message>
        <source>Scan complete. Please click &lt;b&gt;Analyze&lt;/b&gt; to submit.</source>
        <translation>Сканирование завершено. Нажмите &lt;b&gt;Анализировать&lt;/b&gt;, чтобы отправить данные.</translation>
    </message>
    <message>
        <source>Please wait %1 seconds...</source>
        <translation>Подождите %1 с...</translation>
    </message>
    <message>
        <source>Place your &lt;b&gt;%1&lt;/b&gt; on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>Поместите &lt;b&gt;%1&lt;/b&gt; на объектив прибора и нажмите пробел или кнопку &lt;b&gt;Сканировать&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Изображение</translation>
    </message>
    <message>
        <source>Error calculating data. Please try again.</source>
        <translation>Ошибка расчёта данных. Повторите попытку.</translation>
    </message>
    <message>
        <source>Stop experiment ?</source>
        <translation>Остановить измерение?</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Метка</translation>
    </message>
    <message>
        <source>Please enter label</source>
        <translation>Введите метку</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Вопрос</translation>
    </message>
    <message>
        <source>Change current finger and recalculate?</source>
        <translation>Сменить текущий палец и пересчитать?</translation>
    </message>
    <message>
        <source>Remove finger image?</source>
        <translation>Удалить изображение пальца?</translation>
    </message>
    <message>
        <source>Fan (%1)</source>
        <translation>Вентилятор (%1)</translation>
    </message>
    <message>
        <source>No image</source>
        <translation>Нет изображения</translation>
    </message>
    <message>
        <source>Calibration complete.</source>
        <translation>Калибровка завершена.</translation>
    </message>
    <message>
        <source>The camera emulator cannot be calibrated: its glow does not follow the power. A run only checks its pictures against the calibration values the service gives for it.</source>
        <translation>Эмулятор камеры нельзя откалибровать: его свечение не зависит от мощности. Запуск лишь сверяет его изображения со значениями калибровки, которые выдаёт для него сервис.</translation>
    </message>
    <message>
        <source>The fingers captured in this session are not saved yet.
Do you want to analyze the session before leaving?</source>
        <translation>Пальцы, снятые в этом измерении, ещё не сохранены.
Проанализировать измерение перед выходом?</translation>
    </message>
    <message>
        <source>The session is not complete yet, so it can&apos;t be analyzed: the fingers captured so far are lost when you leave.
Discard them and leave the session?</source>
        <translation>Измерение ещё не завершено, поэтому его нельзя проанализировать: снятые до сих пор пальцы будут потеряны при выходе.
Отказаться от них и выйти из измерения?</translation>
    </message>
    <message>
        <source>The series is still being recorded and is not saved yet.
Do you want to stop it and save what it recorded?</source>
        <translation>Серия ещё записывается и пока не сохранена.
Остановить её и сохранить записанное?</translation>
    </message>
    <message>
        <source>The series is still taking pictures, and they are not saved yet.
Do you want to stop it and keep the pictures taken so far?</source>
        <translation>Серия ещё делает снимки, и они пока не сохранены.
Остановить её и оставить уже сделанные снимки?</translation>
    </message>
    <message>
        <source>The fingers captured in this session are not saved yet.
Do you want to keep the session for a later upload before leaving?</source>
        <translation>Пальцы, снятые в этом измерении, ещё не сохранены.
Сохранить измерение для последующей загрузки перед выходом?</translation>
    </message>
    <message>
        <source>The session is not complete yet, and the fingers captured so far are not saved.
Do you want to keep them as an offline session for a later upload?</source>
        <translation>Измерение ещё не завершено, и снятые пальцы пока не сохранены.
Сохранить их как офлайн-измерение для последующей загрузки?</translation>
    </message>
    <message>
        <source>The series stopped before it recorded anything, so nothing was saved.</source>
        <translation>Серия остановилась, ничего не записав, поэтому ничего не сохранено.</translation>
    </message>
    <message>
        <source>The series has not recorded anything yet, so there is nothing to save.
Do you want to stop it and leave?</source>
        <translation>Серия ещё ничего не записала, поэтому сохранять нечего.
Остановить её и выйти?</translation>
    </message>
    <message>
        <source>The series has ended, so the label was not added.</source>
        <translation>Серия завершена, поэтому метка не добавлена.</translation>
    </message>
    <message>
        <source>Analyze (%1/%2)</source>
        <translation>Анализировать (%1/%2)</translation>
    </message>
    <message numerus="yes">
        <source>Pictures taken: %1 of the %n that Analyze needs.</source>
        <translation>
            <numerusform>Сделано снимков: %1 из %n, нужных для анализа.</numerusform>
            <numerusform>Сделано снимков: %1 из %n, нужных для анализа.</numerusform>
            <numerusform>Сделано снимков: %1 из %n, нужных для анализа.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>NewExperimentWindow</name>
    <message>
        <source>New experiment</source>
        <translation>Новое измерение</translation>
    </message>
    <message>
        <source>Offline mode</source>
        <translation>Автономный режим</translation>
    </message>
    <message>
        <source>1. Enter person or environment name:</source>
        <translation>1. Введите имя человека или название окружающей среды:</translation>
    </message>
    <message>
        <source>Enter name, birthdate and gender of existing user exactly as the information appears in your account. If information is entered into &quot;Work Offline&quot; fields for a new user, a new profile will automatically be created upon next log-in.</source>
        <translation>Введите имя, дату рождения и пол существующего пользователя точно так, как они указаны в вашей учётной записи. Если в полях «Работать офлайн» введены данные нового пользователя, при следующем входе будет автоматически создан новый профиль.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Start typing text...</source>
        <translation>Начните вводить текст...</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Дата рождения</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>Пол</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Мужской</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Женский</translation>
    </message>
    <message>
        <source>2. Choose scan type:</source>
        <translation>2. Выберите тип сканирования:</translation>
    </message>
    <message>
        <source>Full Scan</source>
        <translation>Полное сканирование</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>Стресс-тест</translation>
    </message>
    <message>
        <source>One Finger Scan</source>
        <translation>Сканирование одного пальца</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Окружающая среда</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Калибровка</translation>
    </message>
    <message>
        <source>Import old</source>
        <translation>Импортировать старые</translation>
    </message>
    <message>
        <source>Additional info</source>
        <translation>Дополнительная информация</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Введите имя</translation>
    </message>
    <message>
        <source>Scan has been saved. To see the results, log into the software and click &lt;b&gt;Upload&lt;/b&gt;.</source>
        <translation>Сканирование сохранено. Чтобы увидеть результаты, войдите в программу и нажмите &lt;b&gt;Загрузить&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Please stop the experiment.</source>
        <translation>Остановите измерение.</translation>
    </message>
</context>
<context>
    <name>OfWindow</name>
    <message>
        <source>Fingers</source>
        <translation>Пальцы</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Сохранить как изображение</translation>
    </message>
    <message>
        <source>Save all pictures</source>
        <translation>Сохранить все изображения</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Статистика</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>Экспорт в CSV</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Изображения</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>Всё изображение</translation>
    </message>
    <message>
        <source>Image %1</source>
        <translation>Изображение %1</translation>
    </message>
    <message>
        <source>finger</source>
        <translation>палец</translation>
    </message>
    <message>
        <source>(fingers)</source>
        <translation>(пальцы)</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>Файлы PNG (*.png)</translation>
    </message>
    <message>
        <source>Select a directory to save the pictures</source>
        <translation>Выберите папку для сохранения изображений</translation>
    </message>
    <message>
        <source>(statistics)</source>
        <translation>(статистика)</translation>
    </message>
    <message>
        <source>%1 already exists. Replace?</source>
        <translation>%1 уже существует. Заменить?</translation>
    </message>
    <message>
        <source>Very low</source>
        <translation>Очень низкий</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Низкий</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>Organs</comment>
        <translation>Норма</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Organs</comment>
        <translation>Высокий</translation>
    </message>
    <message>
        <source>Very high</source>
        <comment>Organs</comment>
        <translation>Очень высокий</translation>
    </message>
    <message>
        <source>(parameters)</source>
        <translation>(параметры)</translation>
    </message>
</context>
<context>
    <name>Organs and systems names</name>
    <message>
        <source>Yin of Heart</source>
        <translation>Инь сердца</translation>
    </message>
    <message>
        <source>Yin of Lungs</source>
        <translation>Инь лёгких</translation>
    </message>
    <message>
        <source>Yin of Liver</source>
        <translation>Инь печени</translation>
    </message>
    <message>
        <source>Yin of Spleen</source>
        <translation>Инь селезёнки</translation>
    </message>
    <message>
        <source>Yin of Kidneys</source>
        <translation>Инь почек</translation>
    </message>
    <message>
        <source>Yin of Pericardium</source>
        <translation>Инь перикарда</translation>
    </message>
    <message>
        <source>Yang of Small intestine</source>
        <translation>Ян тонкого кишечника</translation>
    </message>
    <message>
        <source>Yang of Large intestine</source>
        <translation>Ян толстого кишечника</translation>
    </message>
    <message>
        <source>Yang of Gallbladder</source>
        <translation>Ян желчного пузыря</translation>
    </message>
    <message>
        <source>Yang of Stomach</source>
        <translation>Ян желудка</translation>
    </message>
    <message>
        <source>Yang of Triple warmer</source>
        <translation>Ян тройного обогревателя</translation>
    </message>
    <message>
        <source>Yang of Bladder</source>
        <translation>Ян мочевого пузыря</translation>
    </message>
    <message>
        <source>C1</source>
        <translation>C1</translation>
    </message>
    <message>
        <source>Cardiovascular system</source>
        <translation>Сердечно-сосудистая система</translation>
    </message>
    <message>
        <source>Heart</source>
        <translation>Сердце</translation>
    </message>
    <message>
        <source>Heart (W)</source>
        <translation>Сердце (W)</translation>
    </message>
    <message>
        <source>Kapha</source>
        <translation>Капха</translation>
    </message>
    <message>
        <source>Kidney</source>
        <translation>Почка</translation>
    </message>
    <message>
        <source>Kidney (W)</source>
        <translation>Почка (W)</translation>
    </message>
    <message>
        <source>L3</source>
        <translation>L3</translation>
    </message>
    <message>
        <source>Liver</source>
        <translation>Печень</translation>
    </message>
    <message>
        <source>Liver (W)</source>
        <translation>Печень (W)</translation>
    </message>
    <message>
        <source>Lungs</source>
        <translation>Лёгкие</translation>
    </message>
    <message>
        <source>Lungs (W)</source>
        <translation>Лёгкие (W)</translation>
    </message>
    <message>
        <source>Pitta</source>
        <translation>Питта</translation>
    </message>
    <message>
        <source>Th5</source>
        <translation>Th5</translation>
    </message>
    <message>
        <source>Urinary system</source>
        <translation>Мочевыделительная система</translation>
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
        <translation>Стихия: Огонь&lt;br /&gt;Управляет:&lt;br /&gt;- Сердечно-сосудистая система&lt;br /&gt;- Кора головного мозга&lt;br /&gt;- Гипоталамус и гипофиз&lt;br /&gt;- Вегетативные органы&lt;br /&gt;- Потоотделение, обоняние&lt;br /&gt;- Макс. – 11–13 ч; мин. – 23–1 ч&lt;!-- sep --&gt;Управляет кровообращением, сосудами и разумом. Дисбаланс проявляется сердцебиением, беспокойным сном, тревожностью и возбудимостью. В равновесии даёт радость, ясное мышление и спокойствие.</translation>
    </message>
    <message>
        <source>Element: Metal&lt;br /&gt;Control:&lt;br /&gt;- Respiratory system&lt;br /&gt;- Skin and body hair&lt;br /&gt;- Nose and throat&lt;br /&gt;- Max – 3-5 h; min – 15-17 h&lt;!-- sep --&gt;Physical Imbalances: cough, shortness of breath, frequent colds, dry skin. Emotional Imbalances: sadness, grief, withdrawal. Balanced: deep breathing, openness and the ability to let go.</source>
        <translation>Стихия: Металл&lt;br /&gt;Управляет:&lt;br /&gt;- Дыхательная система&lt;br /&gt;- Кожа и волосяной покров тела&lt;br /&gt;- Нос и горло&lt;br /&gt;- Макс. – 3–5 ч; мин. – 15–17 ч&lt;!-- sep --&gt;Физические нарушения: кашель, одышка, частые простуды, сухость кожи. Эмоциональные нарушения: печаль, горе, замкнутость. В равновесии: глубокое дыхание, открытость и умение отпускать.</translation>
    </message>
    <message>
        <source>Element: Wood&lt;br /&gt;Control:&lt;br /&gt;- Liver and bile production&lt;br /&gt;- Muscles and tendons&lt;br /&gt;- Eyes and vision&lt;br /&gt;- Max – 1-3 h; min – 13-15 h&lt;!-- sep --&gt;Physical Imbalances: tension of muscles, headaches, problems of digestion and vision. Emotional Imbalances: anger, irritability, frustration. Balanced: flexibility, planning and decisiveness.</source>
        <translation>Стихия: Дерево&lt;br /&gt;Управляет:&lt;br /&gt;- Печень и выработка желчи&lt;br /&gt;- Мышцы и сухожилия&lt;br /&gt;- Глаза и зрение&lt;br /&gt;- Макс. – 1–3 ч; мин. – 13–15 ч&lt;!-- sep --&gt;Физические нарушения: мышечное напряжение, головные боли, проблемы с пищеварением и зрением. Эмоциональные нарушения: гнев, раздражительность, фрустрация. В равновесии: гибкость, умение планировать и решительность.</translation>
    </message>
    <message>
        <source>Element: Earth&lt;br /&gt;Control:&lt;br /&gt;- Spleen and pancreas&lt;br /&gt;- Digestion and assimilation&lt;br /&gt;- Connective tissue&lt;br /&gt;- Max – 9-11 h; min – 21-23 h&lt;!-- sep --&gt;Physical Imbalances: weak digestion, fatigue, heaviness, swelling. Emotional Imbalances: worry, overthinking. Balanced: stability, concentration and care.</source>
        <translation>Стихия: Земля&lt;br /&gt;Управляет:&lt;br /&gt;- Селезёнка и поджелудочная железа&lt;br /&gt;- Пищеварение и усвоение&lt;br /&gt;- Соединительная ткань&lt;br /&gt;- Макс. – 9–11 ч; мин. – 21–23 ч&lt;!-- sep --&gt;Физические нарушения: слабое пищеварение, усталость, тяжесть, отёки. Эмоциональные нарушения: беспокойство, излишние раздумья. В равновесии: стабильность, сосредоточенность и забота.</translation>
    </message>
    <message>
        <source>Element: Water&lt;br /&gt;Control:&lt;br /&gt;- Kidneys and urinary system&lt;br /&gt;- Bones, teeth and hearing&lt;br /&gt;- Reproductive system&lt;br /&gt;- Max – 17-19 h; min – 5-7 h&lt;!-- sep --&gt;Physical Imbalances: lower back pain, cold limbs, tiredness, problems of hearing. Emotional Imbalances: fear, insecurity. Balanced: endurance, will and vitality.</source>
        <translation>Стихия: Вода&lt;br /&gt;Управляет:&lt;br /&gt;- Почки и мочевыделительная система&lt;br /&gt;- Кости, зубы и слух&lt;br /&gt;- Репродуктивная система&lt;br /&gt;- Макс. – 17–19 ч; мин. – 5–7 ч&lt;!-- sep --&gt;Физические нарушения: боли в пояснице, холодные конечности, усталость, проблемы со слухом. Эмоциональные нарушения: страх, неуверенность. В равновесии: выносливость, воля и жизненная сила.</translation>
    </message>
    <message>
        <source>Element: Fire&lt;br /&gt;Control:&lt;br /&gt;- Protection of the heart&lt;br /&gt;- Circulation and sexual function&lt;br /&gt;- Emotional relations&lt;br /&gt;- Max – 19-21 h; min – 7-9 h&lt;!-- sep --&gt;Physical Imbalances: chest tightness, disturbed circulation. Emotional Imbalances: vulnerability, difficulty in relations. Balanced: warmth, openness and trust.</source>
        <translation>Стихия: Огонь&lt;br /&gt;Управляет:&lt;br /&gt;- Защита сердца&lt;br /&gt;- Кровообращение и половая функция&lt;br /&gt;- Эмоциональные отношения&lt;br /&gt;- Макс. – 19–21 ч; мин. – 7–9 ч&lt;!-- sep --&gt;Физические нарушения: стеснение в груди, нарушения кровообращения. Эмоциональные нарушения: уязвимость, трудности в отношениях. В равновесии: теплота, открытость и доверие.</translation>
    </message>
    <message>
        <source>Element: Fire&lt;br /&gt;Control:&lt;br /&gt;- Small intestine&lt;br /&gt;- Separation of the pure from the impure&lt;br /&gt;- Shoulders and neck&lt;br /&gt;- Max – 13-15 h; min – 1-3 h&lt;!-- sep --&gt;Physical Imbalances: bloating, poor absorption, pain of shoulders and neck. Emotional Imbalances: confusion, indecision. Balanced: clear judgement and discernment.</source>
        <translation>Стихия: Огонь&lt;br /&gt;Управляет:&lt;br /&gt;- Тонкий кишечник&lt;br /&gt;- Отделение чистого от нечистого&lt;br /&gt;- Плечи и шея&lt;br /&gt;- Макс. – 13–15 ч; мин. – 1–3 ч&lt;!-- sep --&gt;Физические нарушения: вздутие, плохое всасывание, боли в плечах и шее. Эмоциональные нарушения: растерянность, нерешительность. В равновесии: ясность суждений и проницательность.</translation>
    </message>
    <message>
        <source>Element: Metal&lt;br /&gt;Control:&lt;br /&gt;- Large intestine&lt;br /&gt;- Elimination&lt;br /&gt;- Skin, nose and teeth&lt;br /&gt;- Max – 5-7 h; min – 17-19 h&lt;!-- sep --&gt;Physical Imbalances: constipation or diarrhoea, skin problems, sinus trouble. Emotional Imbalances: holding on, stubbornness. Balanced: release and renewal.</source>
        <translation>Стихия: Металл&lt;br /&gt;Управляет:&lt;br /&gt;- Толстый кишечник&lt;br /&gt;- Выведение&lt;br /&gt;- Кожа, нос и зубы&lt;br /&gt;- Макс. – 5–7 ч; мин. – 17–19 ч&lt;!-- sep --&gt;Физические нарушения: запор или диарея, проблемы с кожей, проблемы с пазухами носа. Эмоциональные нарушения: цепляние за прошлое, упрямство. В равновесии: освобождение и обновление.</translation>
    </message>
    <message>
        <source>Element: Wood&lt;br /&gt;Control:&lt;br /&gt;- Gallbladder and bile&lt;br /&gt;- Sides of the body and joints&lt;br /&gt;- Sleep&lt;br /&gt;- Max – 23-1 h; min – 11-13 h&lt;!-- sep --&gt;Physical Imbalances: digestion of fats, headaches at the temples, stiff joints. Emotional Imbalances: indecision, resentment. Balanced: courage and good judgement.</source>
        <translation>Стихия: Дерево&lt;br /&gt;Управляет:&lt;br /&gt;- Желчный пузырь и желчь&lt;br /&gt;- Боковые части тела и суставы&lt;br /&gt;- Сон&lt;br /&gt;- Макс. – 23–1 ч; мин. – 11–13 ч&lt;!-- sep --&gt;Физические нарушения: переваривание жиров, головные боли в висках, скованность суставов. Эмоциональные нарушения: нерешительность, обида. В равновесии: смелость и здравые суждения.</translation>
    </message>
    <message>
        <source>Element: Earth&lt;br /&gt;Control:&lt;br /&gt;- Stomach&lt;br /&gt;- Appetite and digestion&lt;br /&gt;- Front of the body&lt;br /&gt;- Max – 7-9 h; min – 19-21 h&lt;!-- sep --&gt;Physical Imbalances: heartburn, nausea, disturbed appetite. Emotional Imbalances: anxiety, dissatisfaction. Balanced: groundedness and contentment.</source>
        <translation>Стихия: Земля&lt;br /&gt;Управляет:&lt;br /&gt;- Желудок&lt;br /&gt;- Аппетит и пищеварение&lt;br /&gt;- Передняя часть тела&lt;br /&gt;- Макс. – 7–9 ч; мин. – 19–21 ч&lt;!-- sep --&gt;Физические нарушения: изжога, тошнота, нарушения аппетита. Эмоциональные нарушения: тревога, неудовлетворённость. В равновесии: заземлённость и удовлетворённость.</translation>
    </message>
    <message>
        <source>Element: Fire&lt;br /&gt;Control:&lt;br /&gt;- Body temperature&lt;br /&gt;- Water metabolism&lt;br /&gt;- Endocrine balance&lt;br /&gt;- Max – 21-23 h; min – 9-11 h&lt;!-- sep --&gt;Physical Imbalances: chills or heat, swelling, hormonal disturbances. Emotional Imbalances: overwhelm, lack of harmony. Balanced: adaptability and inner harmony.</source>
        <translation>Стихия: Огонь&lt;br /&gt;Управляет:&lt;br /&gt;- Температура тела&lt;br /&gt;- Водный обмен&lt;br /&gt;- Эндокринный баланс&lt;br /&gt;- Макс. – 21–23 ч; мин. – 9–11 ч&lt;!-- sep --&gt;Физические нарушения: озноб или жар, отёки, гормональные нарушения. Эмоциональные нарушения: перегруженность, отсутствие гармонии. В равновесии: адаптивность и внутренняя гармония.</translation>
    </message>
    <message>
        <source>Element: Water&lt;br /&gt;Control:&lt;br /&gt;- Bladder&lt;br /&gt;- Back and spine&lt;br /&gt;- Autonomic nervous system&lt;br /&gt;- Max – 3pm – 5pm&lt;!-- sep --&gt;Physical Imbalances: back pain, frequent urination, tension along the spine. Emotional Imbalances: restlessness, jealousy. Balanced: perseverance and calm.</source>
        <translation>Стихия: Вода&lt;br /&gt;Управляет:&lt;br /&gt;- Мочевой пузырь&lt;br /&gt;- Спина и позвоночник&lt;br /&gt;- Вегетативная нервная система&lt;br /&gt;- Макс. – 15–17 ч&lt;!-- sep --&gt;Физические нарушения: боли в спине, учащённое мочеиспускание, напряжение вдоль позвоночника. Эмоциональные нарушения: беспокойство, ревность. В равновесии: упорство и спокойствие.</translation>
    </message>
</context>
<context>
    <name>PageOptionsDialog</name>
    <message>
        <source>Page setup</source>
        <translation>Параметры страницы</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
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
        <translation>Размер страницы</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>Поля</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Слева</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> мм</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Сверху</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Справа</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Снизу</translation>
    </message>
    <message>
        <source>Page numbers</source>
        <translation>Номера страниц</translation>
    </message>
    <message>
        <source>Show page numbers</source>
        <translation>Показывать номера страниц</translation>
    </message>
    <message>
        <source>Vertical position</source>
        <translation>Положение по вертикали</translation>
    </message>
    <message>
        <source>Horizontal position</source>
        <translation>Положение по горизонтали</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>По центру</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>Размер шрифта</translation>
    </message>
    <message>
        <source> pt</source>
        <translation> pt</translation>
    </message>
    <message>
        <source>Header and footer</source>
        <translation>Колонтитулы</translation>
    </message>
    <message>
        <source>Header</source>
        <translation>Верхний колонтитул</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Рисунок</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Загрузить</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Ширина</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Высота</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Положение</translation>
    </message>
    <message>
        <source>Footer</source>
        <translation>Нижний колонтитул</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Пусто</translation>
    </message>
    <message>
        <source>%1x%2 mm (%3x%4 inches)</source>
        <translation>%1x%2 мм (%3x%4 дюйм.)</translation>
    </message>
    <message>
        <source>%1 inches</source>
        <translation>%1 дюйм.</translation>
    </message>
    <message>
        <source>Select an image</source>
        <translation>Выберите изображение</translation>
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
        <translation>Пальцы</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Показать исходное изображение</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Энергетическая палитра</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Контрастная палитра</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Сохранить как изображение</translation>
    </message>
    <message>
        <source>Energy Scan Analysis</source>
        <translation>Анализ энергетического сканирования</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>Экспорт в CSV</translation>
    </message>
    <message>
        <source>(parameters)</source>
        <translation>(параметры)</translation>
    </message>
    <message>
        <source>(fingers)</source>
        <translation>(пальцы)</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>Файлы PNG (*.png)</translation>
    </message>
    <message>
        <source>(energy scan analysis)</source>
        <translation>(анализ энергетического сканирования)</translation>
    </message>
</context>
<context>
    <name>ParamsExportDialog</name>
    <message>
        <source>Options</source>
        <translation>Настройки экспорта</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Чакры</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Доши</translation>
    </message>
    <message>
        <source>Yin Yang</source>
        <translation>Инь-Ян</translation>
    </message>
    <message>
        <source>Organs and systems</source>
        <translation>Органы и системы</translation>
    </message>
    <message>
        <source>Fingers and sectors</source>
        <translation>Пальцы и секторы</translation>
    </message>
    <message>
        <source>Please check at least one option</source>
        <translation>Отметьте хотя бы один параметр</translation>
    </message>
</context>
<context>
    <name>ParamsReport</name>
    <message>
        <source>Parameters</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>Доши</translation>
    </message>
    <message>
        <source>Yin Yang</source>
        <translation>Инь-Ян</translation>
    </message>
    <message>
        <source>Organs and systems</source>
        <translation>Органы и системы</translation>
    </message>
    <message>
        <source>Fingers and sectors</source>
        <translation>Пальцы и секторы</translation>
    </message>
</context>
<context>
    <name>PictureFile</name>
    <message>
        <source>Can&apos;t open the picture %1: %2</source>
        <translation>Не удаётся открыть изображение %1: %2</translation>
    </message>
    <message>
        <source>The picture declares %1 x %2 pixels, more than the %3 million pixels a picture may have.</source>
        <translation>Изображение заявляет %1 x %2 пикселей — больше %3 млн пикселей, допустимых для изображения.</translation>
    </message>
    <message>
        <source>The picture is damaged or cut short.</source>
        <translation>Изображение повреждено или обрезано.</translation>
    </message>
</context>
<context>
    <name>PropertiesDialog</name>
    <message>
        <source>Properties</source>
        <translation>Свойства</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;General&lt;/font&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;Общие&lt;/font&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;File name&lt;/b&gt;</source>
        <translation>&lt;b&gt;Имя файла&lt;/b&gt;</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>&lt;b&gt;Created&lt;/b&gt;</source>
        <translation>&lt;b&gt;Создано&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Modified&lt;/b&gt;</source>
        <translation>&lt;b&gt;Изменено&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;User info&lt;/font&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;Сведения о пользователе&lt;/font&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>&lt;b&gt;Name&lt;/b&gt;</source>
        <translation>&lt;b&gt;Имя&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Sex&lt;/b&gt;</source>
        <translation>&lt;b&gt;Пол&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Мужской</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Женский</translation>
    </message>
    <message>
        <source>&lt;b&gt;Birthday&lt;/b&gt;</source>
        <translation>&lt;b&gt;Дата рождения&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Add a Note&lt;/b&gt;</source>
        <translation>&lt;b&gt;Добавить заметку&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Введите имя</translation>
    </message>
</context>
<context>
    <name>PvFullReport</name>
    <message>
        <source>Energy distribution</source>
        <translation>Распределение энергии</translation>
    </message>
    <message>
        <source>Energy centres</source>
        <translation>Энергетические центры</translation>
    </message>
</context>
<context>
    <name>PvReport</name>
    <message>
        <source>List empty</source>
        <translation>Список пуст</translation>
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
        <translation>Недостаточно свободного места на диске</translation>
    </message>
    <message>
        <source>%1 requires additional free space. Please free up more disk space by deleting old or unnecessary files.

Free space %2 (%3)</source>
        <translation>Программе %1 требуется дополнительное свободное место. Освободите место на диске, удалив старые или ненужные файлы.

Свободно: %2 (%3)</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>Экспорт в CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Файлы CSV (*.csv)</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Сохранить как PDF</translation>
    </message>
</context>
<context>
    <name>QCoreApplication</name>
    <message>
        <source>GB</source>
        <translation>ГБ</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>МБ</translation>
    </message>
    <message>
        <source>Bytes</source>
        <translation>Байт</translation>
    </message>
    <message>
        <source>KB</source>
        <translation>КБ</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <extracomment>Standard button: confirms a dialog</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>Standard button: closes a dialog without doing anything</extracomment>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Standard button: closes a window or message</extracomment>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Save</source>
        <extracomment>Standard button: saves the changes (verb)</extracomment>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Discard</source>
        <extracomment>Standard button: throws the changes away without saving them</extracomment>
        <translation>Не сохранять</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <extracomment>Standard button: answer to a question; &amp; marks the keyboard shortcut</extracomment>
        <translation>&amp;Да</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <extracomment>Standard button: answer to a question; &amp; marks the keyboard shortcut</extracomment>
        <translation>&amp;Нет</translation>
    </message>
    <message>
        <source>Abort</source>
        <extracomment>Standard button: stops the operation or the program (verb)</extracomment>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Ignore</source>
        <extracomment>Standard button: goes on despite the problem (verb)</extracomment>
        <translation>Пропустить</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <extracomment>Standard button: sets the settings of the page back to their default values</extracomment>
        <translation>По умолчанию</translation>
    </message>
</context>
<context>
    <name>QPrintPreviewDialog</name>
    <message>
        <source>Print</source>
        <translation>Печать</translation>
    </message>
</context>
<context>
    <name>QuickInfoWidget</name>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
</context>
<context>
    <name>RColorPicker</name>
    <message>
        <source>Select...</source>
        <translation>Выбрать...</translation>
    </message>
</context>
<context>
    <name>RColorPickerPopup</name>
    <message>
        <source>Standard</source>
        <translation>Стандартные</translation>
    </message>
    <message>
        <source>More...</source>
        <translation>Другие...</translation>
    </message>
</context>
<context>
    <name>RemoteDeviceTuner</name>
    <message>
        <source>Device connected</source>
        <translation>Прибор подключён</translation>
    </message>
    <message>
        <source>Device disconnected</source>
        <translation>Прибор отключён</translation>
    </message>
    <message>
        <source>Connecting to host</source>
        <translation>Подключение к хосту</translation>
    </message>
    <message>
        <source>Remote connection established</source>
        <translation>Удалённое соединение установлено</translation>
    </message>
    <message>
        <source>Remote connection closed</source>
        <translation>Удалённое соединение закрыто</translation>
    </message>
    <message>
        <source>Connection error: %1</source>
        <translation>Ошибка подключения: %1</translation>
    </message>
    <message>
        <source>Set image process parameters...</source>
        <translation>Установка параметров обработки изображения...</translation>
    </message>
    <message>
        <source>Read bytes... %1</source>
        <translation>Чтение байтов... %1</translation>
    </message>
    <message>
        <source>Write bytes... %1</source>
        <translation>Запись байтов... %1</translation>
    </message>
    <message>
        <source>The relay service at %1 could not be reached (%2). Check the internet connection and that no firewall or proxy blocks %3; new attempts follow.</source>
        <translation>Не удалось связаться со службой ретрансляции %1 (%2). Проверьте подключение к интернету и убедитесь, что брандмауэр или прокси не блокирует %3; попытки будут продолжены.</translation>
    </message>
    <message>
        <source>the connection closed</source>
        <translation>соединение закрыто</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>Can&apos;t create the PDF document.</source>
        <translation>Не удалось создать документ PDF.</translation>
    </message>
    <message>
        <source>Can&apos;t write %1: %2</source>
        <translation>Не удалось записать %1: %2</translation>
    </message>
    <message>
        <source>Can&apos;t create the page pictures.</source>
        <translation>Не удалось создать изображения страниц.</translation>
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
        <translation>Ширина изображения</translation>
    </message>
    <message>
        <source>Image height</source>
        <translation>Высота изображения</translation>
    </message>
    <message>
        <source>Keep ratio</source>
        <translation>Сохранять пропорции</translation>
    </message>
    <message>
        <source>Resize image</source>
        <translation>Изменить размер изображения</translation>
    </message>
</context>
<context>
    <name>ResultWindows</name>
    <message>
        <source>Can&apos;t write %1.</source>
        <translation>Не удалось записать %1.</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>Экспорт в CSV</translation>
    </message>
    <message>
        <source>The CSV file could not be written.</source>
        <translation>Не удалось записать файл CSV.</translation>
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
        <translation>П</translation>
    </message>
</context>
<context>
    <name>Scanner</name>
    <message>
        <source>Every 1 second</source>
        <translation>Каждую секунду</translation>
    </message>
    <message>
        <source>Every %1 seconds</source>
        <translation>Каждые %1 с</translation>
    </message>
    <message>
        <source>Can&apos;t create experiment on server, please contact administrator.</source>
        <translation>Не удалось создать измерение на сервере, обратитесь к администратору.</translation>
    </message>
    <message>
        <source>The server refused to create the experiment (error %1).</source>
        <translation>Сервер отказался создать измерение (ошибка %1).</translation>
    </message>
    <message>
        <source>Error connect to server.
Please check internet connection.</source>
        <translation>Ошибка подключения к серверу.
Проверьте подключение к интернету.</translation>
    </message>
    <message>
        <source>The server did not accept the finger image (error %1). Please scan the finger again.</source>
        <translation>Сервер не принял изображение пальца (ошибка %1). Отсканируйте палец ещё раз.</translation>
    </message>
    <message>
        <source>Can&apos;t store the finger image in the cache folder.</source>
        <translation type="vanished">Не удалось сохранить изображение пальца в папке кэша.</translation>
    </message>
    <message>
        <source>Can&apos;t create the series journal %1.</source>
        <translation type="vanished">Не удалось создать журнал серии %1.</translation>
    </message>
    <message>
        <source>Video recording stopped: %1</source>
        <translation>Запись видео остановлена: %1</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>Динамический</translation>
    </message>
    <message>
        <source>Can&apos;t start video recording: %1</source>
        <translation>Не удалось начать запись видео: %1</translation>
    </message>
    <message>
        <source>Can&apos;t finish the video: %1</source>
        <translation>Не удалось завершить видео: %1</translation>
    </message>
    <message>
        <source>Can&apos;t write the experiment to %1.</source>
        <translation type="vanished">Не удалось записать измерение в %1.</translation>
    </message>
    <message>
        <source>Can&apos;t write the finger picture %1: %2. The finger was not taken; scan it again when there is room on the disk.</source>
        <translation>Не удалось записать изображение пальца %1: %2. Палец не принят; отсканируйте его ещё раз, когда на диске появится место.</translation>
    </message>
    <message>
        <source>Can&apos;t write the series journal %1: %2. The series did not start.</source>
        <translation>Не удалось записать журнал серии %1: %2. Серия не запущена.</translation>
    </message>
    <message>
        <source>Can&apos;t write the series journal %1: %2. The series stopped; the rows recorded before are kept.</source>
        <translation>Не удалось записать журнал серии %1: %2. Серия остановлена; ранее записанные строки сохранены.</translation>
    </message>
    <message>
        <source>Can&apos;t write the experiment to %1: %2</source>
        <translation>Не удалось записать измерение в %1: %2</translation>
    </message>
    <message>
        <source>The series was not uploaded: %1 It is kept with the offline experiments for a later upload.</source>
        <translation>Серия не загружена: %1 Она сохранена в офлайн-измерениях для последующей загрузки.</translation>
    </message>
    <message>
        <source>The picture from the camera could not be analysed, so nothing was captured. Check the camera&apos;s connection and scan again.</source>
        <translation>Не удалось проанализировать изображение с камеры, поэтому ничего не было снято. Проверьте подключение камеры и выполните сканирование ещё раз.</translation>
    </message>
    <message>
        <source>Can&apos;t write the session journal %1. The session did not start.</source>
        <translation>Не удаётся записать журнал измерения %1. Измерение не начато.</translation>
    </message>
    <message>
        <source>The folder %1 holds no pictures this session can import.</source>
        <translation>В папке %1 нет изображений, которые может импортировать этот сеанс.</translation>
    </message>
    <message>
        <source>The session journal could not be set right either: after a crash, the session offered may differ from this one.</source>
        <translation type="vanished">Журнал измерения тоже не удалось исправить: после сбоя предложенное измерение может отличаться от этого.</translation>
    </message>
    <message>
        <source>Can&apos;t write the session journal %1. The finger was not taken; scan it again when there is room on the disk.</source>
        <translation>Не удаётся записать журнал измерения %1. Палец не принят; отсканируйте его ещё раз, когда на диске появится место.</translation>
    </message>
    <message>
        <source>The session journal %1 could not be set right either, so nothing more is written to it and no finger is taken until it can be written anew. Save the session to keep the fingers taken.</source>
        <translation>Журнал измерения %1 тоже не удалось исправить, поэтому в него больше ничего не записывается и ни один палец не принимается, пока его нельзя записать заново. Сохраните измерение, чтобы сохранить снятые пальцы.</translation>
    </message>
</context>
<context>
    <name>SelectDeviceDialog</name>
    <message>
        <source>Select device</source>
        <translation>Выбрать прибор</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Авто</translation>
    </message>
    <message>
        <source>Select from list:</source>
        <translation>Выберите из списка:</translation>
    </message>
    <message>
        <source>Device type</source>
        <translation>Тип прибора</translation>
    </message>
    <message>
        <source>Device name</source>
        <translation>Имя прибора</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>Selected device:
%1 (%2)</source>
        <translation>Выбранный прибор:
%1 (%2)</translation>
    </message>
    <message>
        <source>The device is not connected at the moment.</source>
        <translation>Прибор в данный момент не подключён.</translation>
    </message>
    <message>
        <source>Please select suitable device</source>
        <translation>Выберите подходящий прибор</translation>
    </message>
    <message>
        <source>The first device that this connection finds is opened.</source>
        <translation>Открывается первое устройство, найденное этим подключением.</translation>
    </message>
    <message>
        <source>Any device</source>
        <translation>Любое устройство</translation>
    </message>
</context>
<context>
    <name>SelectDirDialog</name>
    <message>
        <source>New folder</source>
        <translation>Новая папка</translation>
    </message>
    <message>
        <source>Enter folder name</source>
        <translation>Введите имя папки</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Please select valid directory</source>
        <translation>Выберите допустимую папку</translation>
    </message>
</context>
<context>
    <name>SeriesWindow</name>
    <message>
        <source>View</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Печать</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Вопрос</translation>
    </message>
    <message>
        <source>The file has been modified.
Do you want to save your changes?</source>
        <translation>Файл был изменён.
Сохранить изменения?</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>The session could not be saved; the window stays open.
%1</source>
        <translation>Не удалось сохранить сеанс; окно остаётся открытым.
%1</translation>
    </message>
    <message>
        <source>Cut selected ?</source>
        <translation>Вырезать выделенное?</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Сохранить как изображение</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>Файлы PNG (*.png)</translation>
    </message>
</context>
<context>
    <name>ServiceCode</name>
    <message>
        <source>The server refused the experiment (code %1).</source>
        <translation>Сервер отклонил измерение (код %1).</translation>
    </message>
    <message>
        <source>The server&apos;s answer could not be read.</source>
        <translation>Не удалось прочитать ответ сервера.</translation>
    </message>
</context>
<context>
    <name>ServiceMessages</name>
    <message>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>Ошибка подключения к серверу. Проверьте подключение к интернету.</translation>
    </message>
    <message>
        <source>Invalid login or password. Please try again.</source>
        <translation>Неверный логин или пароль. Повторите попытку.</translation>
    </message>
    <message>
        <source>Incorrect password, please try again.</source>
        <translation>Неверный пароль, повторите попытку.</translation>
    </message>
    <message>
        <source>Access denied.</source>
        <translation>Доступ запрещён.</translation>
    </message>
    <message>
        <source>Please check internet connection.</source>
        <translation>Проверьте подключение к интернету.</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Тема</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Авто</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Вручную</translation>
    </message>
    <message>
        <source>Light</source>
        <extracomment>Theme name: the bright colour scheme, the opposite of Dark</extracomment>
        <translation>Светлая</translation>
    </message>
    <message>
        <source>Dark</source>
        <extracomment>Theme name: the dark colour scheme, the opposite of Light</extracomment>
        <translation>Тёмная</translation>
    </message>
    <message>
        <source>Large toolbar icons</source>
        <translation>Крупные значки панели инструментов</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>Чакры</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>Нервные центры</translation>
    </message>
    <message>
        <source>Colored view</source>
        <translation>Цветной вид</translation>
    </message>
    <message>
        <source>Simple view</source>
        <translation>Упрощённый вид</translation>
    </message>
    <message>
        <source>Plots</source>
        <translation>Графики</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Цвета</translation>
    </message>
    <message>
        <source>Plot parameters</source>
        <translation>Параметры графиков</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>Размер шрифта</translation>
    </message>
    <message>
        <source> pt</source>
        <translation> pt</translation>
    </message>
    <message>
        <source>Graduation</source>
        <translation>Деления шкалы</translation>
    </message>
    <message>
        <source>Precission</source>
        <translation>Точность</translation>
    </message>
    <message>
        <source>Show seconds</source>
        <translation>Показывать секунды</translation>
    </message>
    <message>
        <source>Show points</source>
        <translation>Показывать точки</translation>
    </message>
    <message>
        <source>Labels color</source>
        <translation>Цвет подписей</translation>
    </message>
    <message>
        <source>Selected color</source>
        <translation>Цвет выделения</translation>
    </message>
</context>
<context>
    <name>ShareButton</name>
    <message>
        <source>Share picture</source>
        <translation>Поделиться изображением</translation>
    </message>
    <message>
        <source>E-Mail</source>
        <translation>Эл. почта</translation>
    </message>
    <message>
        <source>Error sharing.</source>
        <translation>Ошибка при отправке.</translation>
    </message>
    <message>
        <source>Message sent.</source>
        <translation>Сообщение отправлено.</translation>
    </message>
    <message>
        <source>Please enter email address</source>
        <translation>Введите адрес электронной почты</translation>
    </message>
    <message>
        <source>Please enter recipient email address.</source>
        <translation>Введите адрес электронной почты получателя.</translation>
    </message>
    <message>
        <source>Invalid email address.</source>
        <translation>Недопустимый адрес электронной почты.</translation>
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
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>the session can&apos;t be shown</source>
        <translation>сеанс не может быть показан</translation>
    </message>
</context>
<context>
    <name>SmallTextEditorWidget</name>
    <message>
        <source>Bold</source>
        <translation>Полужирный</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Курсив</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>По левому краю</translation>
    </message>
    <message>
        <source>Align center</source>
        <translation>По центру</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>По правому краю</translation>
    </message>
    <message>
        <source>Font color</source>
        <translation>Цвет шрифта</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Фон</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Шрифт</translation>
    </message>
    <message>
        <source>Select font</source>
        <translation>Выбрать шрифт</translation>
    </message>
</context>
<context>
    <name>ThemeProxyStyle</name>
    <message>
        <source>More</source>
        <translation>Ещё</translation>
    </message>
</context>
<context>
    <name>TrackerWidget</name>
    <message>
        <source>Birthday</source>
        <translation>Дата рождения</translation>
    </message>
    <message>
        <source>Date range:</source>
        <translation>Диапазон дат:</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Параметр</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Энергия</translation>
    </message>
    <message>
        <source>Stress</source>
        <translation>Стресс</translation>
    </message>
    <message>
        <source>Biorhythms</source>
        <translation>Биоритмы</translation>
    </message>
    <message>
        <source>Physical cycle</source>
        <translation>Физический цикл</translation>
    </message>
    <message>
        <source>Emotional cycle</source>
        <translation>Эмоциональный цикл</translation>
    </message>
    <message>
        <source>Intellectual cycle</source>
        <translation>Интеллектуальный цикл</translation>
    </message>
    <message>
        <source>This person also has sessions outside this range: the first on %1, the last on %2.</source>
        <translation type="vanished">У этого человека есть и сеансы вне этого периода: первый %1, последний %2.</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Показать все</translation>
    </message>
    <message numerus="yes">
        <source>Sessions before this range: %n, on %1.</source>
        <translation>
            <numerusform>Сеансов до этого периода: %n, %1.</numerusform>
            <numerusform>Сеансов до этого периода: %n, %1.</numerusform>
            <numerusform>Сеансов до этого периода: %n, %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Sessions before this range: %n, from %1 to %2.</source>
        <translation>
            <numerusform>Сеансов до этого периода: %n, с %1 по %2.</numerusform>
            <numerusform>Сеансов до этого периода: %n, с %1 по %2.</numerusform>
            <numerusform>Сеансов до этого периода: %n, с %1 по %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Sessions after this range: %n, on %1.</source>
        <translation>
            <numerusform>Сеансов после этого периода: %n, %1.</numerusform>
            <numerusform>Сеансов после этого периода: %n, %1.</numerusform>
            <numerusform>Сеансов после этого периода: %n, %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Sessions after this range: %n, from %1 to %2.</source>
        <translation>
            <numerusform>Сеансов после этого периода: %n, с %1 по %2.</numerusform>
            <numerusform>Сеансов после этого периода: %n, с %1 по %2.</numerusform>
            <numerusform>Сеансов после этого периода: %n, с %1 по %2.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TuneDeviceDialog</name>
    <message>
        <source>Tune device</source>
        <translation>Настройка прибора</translation>
    </message>
</context>
<context>
    <name>UploadModel</name>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>Error loading file %1</source>
        <translation>Ошибка загрузки файла %1</translation>
    </message>
    <message>
        <source>Not uploaded</source>
        <translation>Не загружено</translation>
    </message>
    <message>
        <source>Uploaded</source>
        <translation>Загружено</translation>
    </message>
    <message>
        <source>Uploading...</source>
        <translation>Загрузка...</translation>
    </message>
</context>
<context>
    <name>UploadTableWidget</name>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Изменить</translation>
    </message>
</context>
<context>
    <name>UploadWidget</name>
    <message>
        <source>Offline experiments</source>
        <translation>Офлайн-измерения</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Загрузить</translation>
    </message>
    <message>
        <source>Experiment data was wrong and can not be calculated.</source>
        <translation>Данные измерения неверны, расчёт невозможен.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Вопрос</translation>
    </message>
    <message>
        <source>Delete experiment?</source>
        <translation>Удалить измерение?</translation>
    </message>
    <message>
        <source>Error saving file %1</source>
        <translation type="vanished">Ошибка сохранения файла %1</translation>
    </message>
    <message>
        <source>Can&apos;t write the finger picture %1. The session stays as it is.</source>
        <translation>Не удалось записать изображение пальца %1. Измерение осталось прежним.</translation>
    </message>
    <message>
        <source>No session was waiting to be uploaded.</source>
        <translation>Нет измерений, ожидающих загрузки.</translation>
    </message>
    <message>
        <source>%1 of %2 sessions uploaded.</source>
        <translation>Загружено измерений: %1 из %2.</translation>
    </message>
</context>
<context>
    <name>User option names</name>
    <message>
        <source>Dynamic</source>
        <translation>Динамический</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Окружающая среда</translation>
    </message>
    <message>
        <source>Full Scan</source>
        <translation>Полное сканирование</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Изображения</translation>
    </message>
    <message>
        <source>One Finger</source>
        <translation>Один палец</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>Стресс-тест</translation>
    </message>
    <message>
        <source>Tension mode</source>
        <translation>Режим напряжения</translation>
    </message>
</context>
<context>
    <name>VideoListWindow</name>
    <message>
        <source>Videos</source>
        <translation>Видео</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Export frames</source>
        <translation>Экспорт кадров</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Please wait while exporting frames</source>
        <translation>Подождите, идёт экспорт кадров</translation>
    </message>
    <message>
        <source>Total number of files: &lt;b&gt;%1&lt;/b&gt; (&lt;b&gt;%2&lt;/b&gt;)</source>
        <translation>Всего файлов: &lt;b&gt;%1&lt;/b&gt; (&lt;b&gt;%2&lt;/b&gt;)</translation>
    </message>
    <message>
        <source>Free space: &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Свободно: &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Select a directory to save the video</source>
        <translation>Выберите папку для сохранения видео</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Error exporting frames for file &quot;%1&quot;</source>
        <translation>Ошибка экспорта кадров для файла «%1»</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Вопрос</translation>
    </message>
    <message>
        <source>Delete file?</source>
        <translation>Удалить файл?</translation>
    </message>
    <message>
        <source>The frames were saved in the folder %1</source>
        <translation>Кадры сохранены в папке %1</translation>
    </message>
    <message>
        <source>Select a directory to save the frames</source>
        <translation>Выберите папку для сохранения кадров</translation>
    </message>
</context>
<context>
    <name>ViewExpWidget</name>
    <message>
        <source>Full screen</source>
        <translation>Во весь экран</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>%1 files (*.gmd);;All Files (*)</source>
        <translation>Файлы %1 (*.gmd);;Все файлы (*)</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Сохранить как</translation>
    </message>
    <message>
        <source>Can&apos;t write %1.</source>
        <translation>Не удалось записать %1.</translation>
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
        <translation>Просмотр пальца</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Копировать в буфер обмена</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Сохранить как изображение</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Печать</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>Показать исходное изображение</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>Энергетическая палитра</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>Контрастная палитра</translation>
    </message>
    <message>
        <source>Show sectors</source>
        <translation>Показать секторы</translation>
    </message>
    <message>
        <source>Show contours</source>
        <translation>Показать контуры</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Image size</source>
        <translation>Размер изображения</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Ellipse dimensions</source>
        <translation>Размеры эллипса</translation>
    </message>
    <message>
        <source>Inner circle radius</source>
        <translation>Радиус внутренней окружности</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Площадь</translation>
    </message>
    <message>
        <source>Area (C)</source>
        <translation>Площадь (К)</translation>
    </message>
    <message>
        <source>Energy (C), ×10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Энергия (К), ×10&lt;sup&gt;-2&lt;/sup&gt; Дж</translation>
    </message>
    <message>
        <source>Average glow intensity</source>
        <translation>Средняя интенсивность свечения</translation>
    </message>
    <message>
        <source>Inner noise</source>
        <translation>Внутренний шум</translation>
    </message>
    <message>
        <source>Inner noise, %</source>
        <translation>Внутренний шум, %</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>Длина внутреннего контура</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>Радиус внутреннего контура</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>Длина внешнего контура</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>Радиус внешнего контура</translation>
    </message>
    <message>
        <source>Entropy coefficient</source>
        <translation>Коэффициент энтропии</translation>
    </message>
    <message>
        <source>Form coefficient</source>
        <translation>Коэффициент формы</translation>
    </message>
    <message>
        <source>Spectrum parameters</source>
        <translation>Параметры спектра</translation>
    </message>
    <message>
        <source>Maximum intensity</source>
        <translation>Максимальная интенсивность</translation>
    </message>
    <message>
        <source>Minimum intensity:</source>
        <translation>Минимальная интенсивность:</translation>
    </message>
    <message>
        <source>Mean intensity:</source>
        <translation>Средняя интенсивность:</translation>
    </message>
    <message>
        <source>Peak intensity:</source>
        <translation>Пиковая интенсивность:</translation>
    </message>
    <message>
        <source>Spectrum width:</source>
        <translation>Ширина спектра:</translation>
    </message>
    <message>
        <source>&lt;b&gt;Histogram position&lt;/b&gt;</source>
        <translation>&lt;b&gt;Положение гистограммы&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Intensity:</source>
        <translation>Интенсивность:</translation>
    </message>
    <message>
        <source>No</source>
        <extracomment>Value shown while no histogram level is selected: none</extracomment>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Pixel count:</source>
        <translation>Число пикселей:</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>Экспорт в CSV</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Прибор</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>ID чипа</translation>
    </message>
    <message>
        <source>Black level</source>
        <translation>Уровень чёрного</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Усиление</translation>
    </message>
    <message>
        <source>Discharge energy</source>
        <translation>Энергия разряда</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Частота</translation>
    </message>
    <message>
        <source>Power level</source>
        <translation>Уровень мощности</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Основные</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Спектр</translation>
    </message>
    <message>
        <source>Isoline</source>
        <translation>Изолиния</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>Device information</source>
        <translation>Сведения о приборе</translation>
    </message>
    <message>
        <source>Angle (degree)</source>
        <translation>Угол (градусы)</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Расстояние</translation>
    </message>
    <message>
        <source>finger</source>
        <translation>палец</translation>
    </message>
    <message>
        <source>All sectors</source>
        <translation>Все секторы</translation>
    </message>
    <message>
        <source>Inner contour</source>
        <translation>Внутренний контур</translation>
    </message>
    <message>
        <source>Outer contour</source>
        <translation>Внешний контур</translation>
    </message>
    <message>
        <source>Glow width</source>
        <translation>Ширина свечения</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>Всё изображение</translation>
    </message>
    <message>
        <source>Save finger picture</source>
        <translation>Сохранить изображение пальца</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>Файлы PNG (*.png)</translation>
    </message>
    <message>
        <source>Can&apos;t write %1.</source>
        <translation>Не удалось записать %1.</translation>
    </message>
    <message>
        <source>The CSV file could not be written.</source>
        <translation>Не удалось записать файл CSV.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Area&lt;/b&gt; - Amount of light quanta generated by the subject in computer units - pixels.</source>
        <translation>&lt;b&gt;Площадь&lt;/b&gt; — количество квантов света, излучённых объектом, в компьютерных единицах — пикселях.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Area (C)&lt;/b&gt; - ratio of Area or ORA-gram glow to the Area of glow of calibration cylinder (for sector or whole image).</source>
        <translation>&lt;b&gt;Площадь (К)&lt;/b&gt; — отношение площади свечения ORA-граммы к площади свечения калибровочного цилиндра (для сектора или всего изображения).</translation>
    </message>
    <message>
        <source>&lt;b&gt;Normalized area &lt;/b&gt;- the ratio of ORA-gram area to the area of the inner oval.</source>
        <translation>&lt;b&gt;Нормализованная площадь &lt;/b&gt;— отношение площади ORA-граммы к площади внутреннего овала.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Intensity&lt;/b&gt; - Averaged Energy of light emission in computer units.</source>
        <translation>&lt;b&gt;Интенсивность&lt;/b&gt; — усреднённая энергия светового излучения в компьютерных единицах.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Inner noise&lt;/b&gt; - Amount of light in the inner contour of the ORA-gram – characteristic of the organism activity.</source>
        <translation>&lt;b&gt;Внутренний шум&lt;/b&gt; — количество света во внутреннем контуре ORA-граммы — характеристика активности организма.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Energy&lt;/b&gt; - Energy of light in 10&lt;sup&gt;-2&lt;/sup&gt; Joules.</source>
        <translation>&lt;b&gt;Энергия&lt;/b&gt; — энергия света в 10&lt;sup&gt;-2&lt;/sup&gt; Дж.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Energy (C)&lt;/b&gt; - energy corrected to sectors angular size.</source>
        <translation>&lt;b&gt;Энергия (К)&lt;/b&gt; — энергия, скорректированная на угловой размер секторов.</translation>
    </message>
    <message>
        <source>&lt;b&gt;EC (Entropy coefficient)&lt;/b&gt; - the ratio of ORA-gram external contour to the internal contour.</source>
        <translation>&lt;b&gt;КЭ (коэффициент энтропии)&lt;/b&gt; — отношение внешнего контура ORA-граммы к внутреннему контуру.</translation>
    </message>
    <message>
        <source>&lt;b&gt;FC (Form Coefficient)&lt;/b&gt; - is calculated according to the formula: FC = aL&lt;sup&gt;2&lt;/sup&gt;/S, where L is the length of the ORA-gram external contour and S is the ORA-gram area.</source>
        <translation>&lt;b&gt;КФ (коэффициент формы)&lt;/b&gt; — рассчитывается по формуле: КФ = aL&lt;sup&gt;2&lt;/sup&gt;/S, где L — длина внешнего контура ORA-граммы, а S — площадь ORA-граммы.</translation>
    </message>
    <message>
        <source>Norms of the calculated parameters for sector or whole image.</source>
        <translation>Нормы рассчитанных параметров для сектора или всего изображения.</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Значение</translation>
    </message>
    <message>
        <source>Energy (C)</source>
        <translation>Энергия (К)</translation>
    </message>
    <message>
        <source>Very low</source>
        <translation>Очень низкий</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Низкий</translation>
    </message>
    <message>
        <source>Optimal</source>
        <translation>Оптимальный</translation>
    </message>
    <message>
        <source>Hightened</source>
        <translation>Повышенный</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Высокий</translation>
    </message>
</context>
<context>
    <name>ViewLogsWindow</name>
    <message>
        <source>View logs</source>
        <translation>Просмотр журналов</translation>
    </message>
    <message>
        <source>Type to search...</source>
        <translation>Поиск...</translation>
    </message>
    <message>
        <source>Search forward</source>
        <translation>Искать вперёд</translation>
    </message>
    <message>
        <source>Search backwards</source>
        <translation>Искать назад</translation>
    </message>
    <message>
        <source>Case sensitive</source>
        <translation>С учётом регистра</translation>
    </message>
    <message>
        <source>Whole words</source>
        <translation>Слова целиком</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Очистить всё</translation>
    </message>
</context>
<context>
    <name>ZelGlimora</name>
    <message>
        <source>Black level [0..255]</source>
        <translation>Уровень чёрного [0..255]</translation>
    </message>
    <message>
        <source>Gain [0..255]</source>
        <translation>Усиление [0..255]</translation>
    </message>
    <message>
        <source>Discharge energy [0..255]</source>
        <translation>Энергия разряда [0..255]</translation>
    </message>
    <message>
        <source>Frequency, x100 Hz</source>
        <translation>Частота, x100 Гц</translation>
    </message>
</context>
<context>
    <name>ZelGlimora2</name>
    <message>
        <source>Power level [0..100]</source>
        <translation>Уровень мощности [0..100]</translation>
    </message>
</context>
<context>
    <name>cardEditDialog</name>
    <message>
        <source>Add Person</source>
        <translation>Добавить человека</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>Пол</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Мужской</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Женский</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Дата рождения</translation>
    </message>
    <message>
        <source>Add a Note</source>
        <translation>Добавить заметку</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Edit Person</source>
        <translation>Изменить данные человека</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Введите имя</translation>
    </message>
</context>
<context>
    <name>cardLabelsDialog</name>
    <message>
        <source>Labels</source>
        <translation>Метки</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Вопрос</translation>
    </message>
    <message>
        <source>Delete label ?</source>
        <translation>Удалить метку?</translation>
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
        <translation>Джоули</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Энергия</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Баланс</translation>
    </message>
    <message>
        <source>No web browser could open the page. Please open this address yourself:</source>
        <translation>Не удалось открыть страницу ни в одном веб-браузере. Откройте этот адрес самостоятельно:</translation>
    </message>
    <message>
        <source>The birthday %1 is after today.</source>
        <translation>Дата рождения %1 позже сегодняшнего дня.</translation>
    </message>
    <message>
        <source>No video player could open the video. Please open this file yourself:</source>
        <translation>Ни один видеопроигрыватель не смог открыть видео. Откройте этот файл самостоятельно:</translation>
    </message>
</context>
<context>
    <name>editCardLabelDialog</name>
    <message>
        <source>Edit label</source>
        <translation>Изменить метку</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Цвет</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>Введите название</translation>
    </message>
</context>
<context>
    <name>fingercheck</name>
    <message>
        <source>Please verify that both fingers are positioned correctly - sizes of the images are too different.</source>
        <translation>Убедитесь, что оба пальца расположены правильно: размеры изображений слишком различаются.</translation>
    </message>
    <message>
        <source>Please verify that %1 and %2 fingers are pressed with equal force and in correct position - sizes of the images are too different.</source>
        <translation>Убедитесь, что пальцы (%1 и %2) прижаты с одинаковой силой и расположены правильно: размеры изображений слишком различаются.</translation>
    </message>
    <message>
        <source>Please check the pressure and correct positioning of the %1 fingers on the electrode. Inscribed ellipse size of the thumb should not be smaller than of the other fingers.</source>
        <translation>Проверьте силу нажатия и правильность положения пальцев на электроде (рука: %1). Размер вписанного эллипса большого пальца не должен быть меньше, чем у остальных пальцев.</translation>
    </message>
    <message>
        <source>Please check the pressure and correct positioning of the %1 fore, middle and ring fingers on the electrode. Sizes of the inscribed ellipse should be almost equal.</source>
        <translation>Проверьте силу нажатия и правильность положения указательного, среднего и безымянного пальцев на электроде (рука: %1). Размеры вписанных эллипсов должны быть почти одинаковыми.</translation>
    </message>
    <message>
        <source>Please check the pressure and correct positioning of the %1 fingers on the electrode. Inscribed ellipse size of the little finger should not be bigger than of the other fingers.</source>
        <translation>Проверьте силу нажатия и правильность положения пальцев на электроде (рука: %1). Размер вписанного эллипса мизинца не должен быть больше, чем у остальных пальцев.</translation>
    </message>
    <message>
        <source>Please check the vertical position of the blue line of %1 finger(s).</source>
        <translation>Проверьте вертикальное положение синей линии для пальцев: %1.</translation>
    </message>
    <message>
        <source>left and right</source>
        <translation>левая и правая</translation>
    </message>
    <message>
        <source>left</source>
        <translation>левая</translation>
    </message>
    <message>
        <source>right</source>
        <translation>правая</translation>
    </message>
</context>
</TS>
