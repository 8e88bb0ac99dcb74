<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>AddLabelDialog</name>
    <message>
        <source>Please enter label</source>
        <translation>يرجى إدخال العلامة</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>علامة</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>الموضع</translation>
    </message>
    <message>
        <source> hour</source>
        <translation> ساعة</translation>
    </message>
    <message>
        <source> minute</source>
        <translation> دقيقة</translation>
    </message>
    <message>
        <source> second</source>
        <translation> ثانية</translation>
    </message>
    <message>
        <source>Edit label</source>
        <translation>تحرير العلامة</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>يرجى إدخال الاسم</translation>
    </message>
</context>
<context>
    <name>AnalysisParams</name>
    <message>
        <source>Stress</source>
        <translation>الإجهاد</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>الطاقة</translation>
    </message>
    <message>
        <source>Organs balance</source>
        <translation>توازن الأعضاء</translation>
    </message>
    <message>
        <source>Organs disbalance, %</source>
        <translation>عدم توازن الأعضاء، %</translation>
    </message>
    <message>
        <source>Balance left</source>
        <translation>التوازن يساراً</translation>
    </message>
    <message>
        <source>Balance right</source>
        <translation>التوازن يميناً</translation>
    </message>
    <message>
        <source>Left disbalance organs count</source>
        <translation>عدد الأعضاء غير المتوازنة يساراً</translation>
    </message>
    <message>
        <source>Right disbalance organs count</source>
        <translation>عدد الأعضاء غير المتوازنة يميناً</translation>
    </message>
    <message>
        <source>Disbalance organs count power</source>
        <translation>قوة عدم التوازن حسب عدد الأعضاء</translation>
    </message>
    <message>
        <source>Left energy domination</source>
        <translation>هيمنة الطاقة يساراً</translation>
    </message>
    <message>
        <source>Right energy domination</source>
        <translation>هيمنة الطاقة يميناً</translation>
    </message>
    <message>
        <source>Number of organs in disbalance, N</source>
        <translation>عدد الأعضاء غير المتوازنة، N</translation>
    </message>
    <message>
        <source>Averaged disbalance energy,</source>
        <translation>متوسط طاقة عدم التوازن،</translation>
    </message>
</context>
<context>
    <name>AnalysisZonesList</name>
    <message>
        <source>Low</source>
        <comment>Stress</comment>
        <translation>منخفض</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Stress</comment>
        <translation>مثالي</translation>
    </message>
    <message>
        <source>Increased</source>
        <comment>Stress</comment>
        <translation>متزايد</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Stress</comment>
        <translation>مرتفع</translation>
    </message>
    <message>
        <source>Very high</source>
        <comment>Stress</comment>
        <translation>مرتفع جداً</translation>
    </message>
    <message>
        <source>Excessive</source>
        <comment>Stress</comment>
        <translation>مفرط</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Energy</comment>
        <translation>منخفضة</translation>
    </message>
    <message>
        <source>Lowered</source>
        <comment>Energy</comment>
        <translation>منخفضة نسبياً</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Energy</comment>
        <translation>مثالية</translation>
    </message>
    <message>
        <source>Heightened</source>
        <comment>Energy</comment>
        <translation>مرتفعة نسبياً</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Energy</comment>
        <translation>مرتفعة</translation>
    </message>
    <message>
        <source>Very low</source>
        <comment>Balance</comment>
        <translation>منخفض جداً</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Balance</comment>
        <translation>منخفض</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Balance</comment>
        <translation>مثالي</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Balance</comment>
        <translation>مرتفع</translation>
    </message>
    <message>
        <source>High dominance of left hand</source>
        <translation>هيمنة عالية لليد اليسرى</translation>
    </message>
    <message>
        <source>Medium</source>
        <comment>Balance</comment>
        <translation>متوسط</translation>
    </message>
    <message>
        <source>Medium dominance of left hand</source>
        <translation>هيمنة متوسطة لليد اليسرى</translation>
    </message>
    <message>
        <source>Medium dominance of right hand</source>
        <translation>هيمنة متوسطة لليد اليمنى</translation>
    </message>
    <message>
        <source>High dominance of right hand</source>
        <translation>هيمنة عالية لليد اليمنى</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Number of organs in disbalance</comment>
        <translation>مرتفع</translation>
    </message>
    <message>
        <source>Medium</source>
        <comment>Number of organs in disbalance</comment>
        <translation>متوسط</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Number of organs in disbalance</comment>
        <translation>مثالي</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Disbalance energy</comment>
        <translation>مرتفعة</translation>
    </message>
    <message>
        <source>Medium</source>
        <comment>Disbalance energy</comment>
        <translation>متوسطة</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Disbalance energy</comment>
        <translation>مثالية</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>الدوشات</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Doshas</comment>
        <translation>منخفضة</translation>
    </message>
    <message>
        <source>Lowered</source>
        <comment>Doshas</comment>
        <translation>منخفضة نسبياً</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Doshas</comment>
        <translation>مثالية</translation>
    </message>
    <message>
        <source>Heightened</source>
        <comment>Doshas</comment>
        <translation>مرتفعة نسبياً</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Doshas</comment>
        <translation>مرتفعة</translation>
    </message>
</context>
<context>
    <name>AppConfig</name>
    <message>
        <source>Can&apos;t write the settings file %1: %2</source>
        <translation>تتعذر كتابة ملف الإعدادات %1: %2</translation>
    </message>
    <message>
        <source>the text came out incomplete; the disk may be full</source>
        <translation>النص المكتوب غير مكتمل؛ ربما القرص ممتلئ</translation>
    </message>
</context>
<context>
    <name>AppEngine</name>
    <message>
        <source>Show debug information</source>
        <translation>إظهار معلومات التصحيح</translation>
    </message>
    <message>
        <source>Session document to open</source>
        <translation>مستند الجلسة المراد فتحه</translation>
    </message>
    <message>
        <source>DD</source>
        <translation>يوم</translation>
    </message>
    <message>
        <source>MM</source>
        <translation>شهر</translation>
    </message>
    <message>
        <source>YYYY</source>
        <translation>سنة</translation>
    </message>
    <message>
        <source>The data folder %1 can&apos;t be written. Settings, the log, the caches and the remembered login are not kept; the program goes on without them.</source>
        <translation>تتعذر الكتابة في مجلد البيانات %1. لن يتم الاحتفاظ بالإعدادات والسجل وذاكرة التخزين المؤقت وبيانات تسجيل الدخول المحفوظة؛ وسيواصل البرنامج العمل بدونها.</translation>
    </message>
</context>
<context>
    <name>AppEngineWidgets</name>
    <message>
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <source>Your changes apply until the program ends. They are saved with the next change or when the program closes, once the file can be written.</source>
        <translation>تبقى تغييراتك سارية حتى إغلاق البرنامج. وستُحفظ مع التغيير التالي أو عند إغلاق البرنامج، بمجرد أن تصبح كتابة الملف ممكنة.</translation>
    </message>
</context>
<context>
    <name>AuraDetailsWidget</name>
    <message>
        <source>Energy View Details</source>
        <translation>تفاصيل مساقط الطاقة</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>المساحة</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>الطاقة</translation>
    </message>
    <message>
        <source>Average glow intensity</source>
        <translation>متوسط شدة التوهج</translation>
    </message>
    <message>
        <source>Hover over each energy view image to select an organ or system to view.</source>
        <translation>مرّر المؤشر فوق كل صورة من صور مساقط الطاقة لاختيار عضو أو جهاز لعرضه.</translation>
    </message>
</context>
<context>
    <name>AuraWidgetPrivate</name>
    <message>
        <source>Left</source>
        <translation>يسار</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>أمامي</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>يمين</translation>
    </message>
</context>
<context>
    <name>BAWindow</name>
    <message>
        <source>Energy</source>
        <translation>الطاقة</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>حفظ كصورة</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>مقارنة</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>الشاكرات</translation>
    </message>
    <message>
        <source>See balanced view</source>
        <translation>عرض المنظر المتوازن</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>الوصف</translation>
    </message>
    <message>
        <source>Energy field</source>
        <translation>حقل الطاقة</translation>
    </message>
    <message>
        <source>Hover over each Chakra to see description</source>
        <translation>مرّر المؤشر فوق كل شاكرا لعرض وصفها</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>قبل</translation>
    </message>
    <message>
        <source>Before - %1</source>
        <translation>قبل - %1</translation>
    </message>
    <message>
        <source>After - %1</source>
        <translation>بعد - %1</translation>
    </message>
    <message>
        <source>Save energy field</source>
        <translation>حفظ حقل الطاقة</translation>
    </message>
    <message>
        <source>(energy field)</source>
        <translation>(حقل الطاقة)</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>ملفات PNG (*.png)</translation>
    </message>
    <message>
        <source>(chakras)</source>
        <translation>(الشاكرات)</translation>
    </message>
    <message>
        <source>Compare chakras</source>
        <translation>مقارنة الشاكرات</translation>
    </message>
    <message>
        <source>Compare fields</source>
        <translation>مقارنة الحقول</translation>
    </message>
</context>
<context>
    <name>BalanceWidget</name>
    <message>
        <source>All systems</source>
        <translation>جميع الأجهزة</translation>
    </message>
</context>
<context>
    <name>BiorhythmsForm</name>
    <message>
        <source>Physical cycle</source>
        <translation>الدورة الجسدية</translation>
    </message>
    <message>
        <source>Emotional cycle</source>
        <translation>الدورة العاطفية</translation>
    </message>
    <message>
        <source>Intellectual cycle</source>
        <translation>الدورة الفكرية</translation>
    </message>
    <message>
        <source>Biorhythms</source>
        <translation>الإيقاعات الحيوية</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>تاريخ الميلاد</translation>
    </message>
    <message>
        <source>Show from</source>
        <translation>العرض من</translation>
    </message>
    <message>
        <source>to</source>
        <translation>إلى</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>اليوم</translation>
    </message>
</context>
<context>
    <name>CalcScriptWindow</name>
    <message>
        <source>Script editor</source>
        <translation>محرر البرامج النصية</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>المخرجات</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>المصدر</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>بحث</translation>
    </message>
    <message>
        <source>Type to search parameter...</source>
        <translation>اكتب للبحث عن معامل...</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>شريط الأدوات</translation>
    </message>
    <message>
        <source>New</source>
        <translation>جديد</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>فتح</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>تشغيل</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>قص</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>نسخ</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>لصق</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>تراجع</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>إعادة</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>حفظ باسم</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>تعليمات</translation>
    </message>
    <message>
        <source>Run all</source>
        <translation>تشغيل الكل</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>إيقاف</translation>
    </message>
    <message>
        <source>Scripts (*.js)</source>
        <translation>برامج نصية (*.js)</translation>
    </message>
    <message>
        <source>Insert</source>
        <extracomment>Tool button whose menu inserts script functions and parameters into the code</extracomment>
        <translation>إدراج</translation>
    </message>
    <message>
        <source>The session document %1 could not be read; it is left out.</source>
        <translation>تعذرت قراءة مستند الجلسة %1؛ وتم استبعاده.</translation>
    </message>
    <message>
        <source>The output was cut after %1 lines.</source>
        <translation>تم اقتطاع المخرجات بعد %1 سطر.</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>الصورة</translation>
    </message>
    <message>
        <source>%1[*] - %2</source>
        <translation>%1[*] - %2</translation>
    </message>
    <message>
        <source>The document has been modified.
Do you want to save your changes?</source>
        <translation>تم تعديل المستند.
هل تريد حفظ التغييرات؟</translation>
    </message>
    <message>
        <source>Open script</source>
        <translation>فتح برنامج نصي</translation>
    </message>
    <message>
        <source>Save script</source>
        <translation>حفظ البرنامج النصي</translation>
    </message>
    <message>
        <source>Could not open &quot;%1&quot;</source>
        <translation>تعذر فتح «%1»</translation>
    </message>
    <message>
        <source>Could not write to file &quot;%1&quot;</source>
        <translation>تعذرت الكتابة إلى الملف «%1»</translation>
    </message>
    <message>
        <source>Script stopped: it ran longer than %1 s.</source>
        <translation>تم إيقاف البرنامج النصي: استغرق تشغيله أكثر من %1 ثانية.</translation>
    </message>
    <message>
        <source>Script stopped.</source>
        <translation>تم إيقاف البرنامج النصي.</translation>
    </message>
    <message>
        <source>Uncaught exception at line %1: %2</source>
        <translation>استثناء غير معالَج في السطر %1: %2</translation>
    </message>
    <message>
        <source>&lt;b&gt;Results for %1&lt;/b&gt;</source>
        <translation>&lt;b&gt;نتائج %1&lt;/b&gt;</translation>
    </message>
</context>
<context>
    <name>Calibrator</name>
    <message>
        <source>Error calculating data. Please try again.</source>
        <translation>خطأ في حساب البيانات. يرجى المحاولة مرة أخرى.</translation>
    </message>
    <message>
        <source>The camera did not answer in time. Please check its connection and try again.</source>
        <translation>لم تستجب الكاميرا في الوقت المحدد. يرجى التحقق من توصيلها والمحاولة مرة أخرى.</translation>
    </message>
    <message>
        <source>Wrong position of titanium cylinder.</source>
        <translation>موضع أسطوانة التيتانيوم غير صحيح.</translation>
    </message>
    <message>
        <source>Can&apos;t calibrate device.</source>
        <translation>تتعذر معايرة الجهاز.</translation>
    </message>
    <message>
        <source>Calibration has failed. Please check the connection of the calibration cable and try again. If the problem persists - contact your local representative.</source>
        <translation>فشلت المعايرة. يرجى التحقق من توصيل كابل المعايرة والمحاولة مرة أخرى. إذا استمرت المشكلة، فاتصل بالممثل المحلي.</translation>
    </message>
    <message>
        <source>Can&apos;t write the calibration session %1: %2</source>
        <translation>تتعذر كتابة قياس المعايرة %1: %2</translation>
    </message>
</context>
<context>
    <name>CaptureSettingsDialog</name>
    <message>
        <source>Capture settings</source>
        <translation>إعدادات الالتقاط</translation>
    </message>
    <message>
        <source>Ellipse position</source>
        <translation>موضع القطع الناقص</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>تلقائي</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>يدوي</translation>
    </message>
    <message>
        <source>Show sectors</source>
        <translation>إظهار القطاعات</translation>
    </message>
    <message>
        <source>Reset ellipse position</source>
        <translation>إعادة تعيين موضع القطع الناقص</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>الصورة</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>نسخ إلى الحافظة</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>حفظ كصورة</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>إظهار الصورة الأصلية</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>لوحة ألوان الطاقة</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>لوحة ألوان التباين</translation>
    </message>
    <message>
        <source>Show contours</source>
        <translation>إظهار المحيطات</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>المعاملات</translation>
    </message>
    <message>
        <source>Image size</source>
        <translation>حجم الصورة</translation>
    </message>
    <message>
        <source>Ellipse dimensions</source>
        <translation>أبعاد القطع الناقص</translation>
    </message>
    <message>
        <source>Inner circle radius</source>
        <translation>نصف قطر الدائرة الداخلية</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>المساحة</translation>
    </message>
    <message>
        <source>Normalized area</source>
        <translation>المساحة المعيارية</translation>
    </message>
    <message>
        <source>Energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>الطاقة، ‎10&lt;sup&gt;-2&lt;/sup&gt; جول</translation>
    </message>
    <message>
        <source>Average glow intensity</source>
        <translation>متوسط شدة التوهج</translation>
    </message>
    <message>
        <source>Inner noise</source>
        <translation>الضوضاء الداخلية</translation>
    </message>
    <message>
        <source>Inner noise, %</source>
        <translation>الضوضاء الداخلية، %</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>طول المحيط الداخلي</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>نصف قطر المحيط الداخلي</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>طول المحيط الخارجي</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>نصف قطر المحيط الخارجي</translation>
    </message>
    <message>
        <source>Entropy coefficient</source>
        <translation>معامل الإنتروبيا</translation>
    </message>
    <message>
        <source>Form coefficient</source>
        <translation>معامل الشكل</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>الطيف</translation>
    </message>
    <message>
        <source>Spectrum parameters</source>
        <translation>معاملات الطيف</translation>
    </message>
    <message>
        <source>Maximum intensity</source>
        <translation>الشدة القصوى</translation>
    </message>
    <message>
        <source>Minimum intensity:</source>
        <translation>الشدة الدنيا:</translation>
    </message>
    <message>
        <source>Mean intensity:</source>
        <translation>متوسط الشدة:</translation>
    </message>
    <message>
        <source>Peak intensity:</source>
        <translation>ذروة الشدة:</translation>
    </message>
    <message>
        <source>Spectrum width:</source>
        <translation>عرض الطيف:</translation>
    </message>
    <message>
        <source>Histogram position</source>
        <translation>موضع المدرج التكراري</translation>
    </message>
    <message>
        <source>Intensity:</source>
        <translation>الشدة:</translation>
    </message>
    <message>
        <source>Pixel count:</source>
        <translation>عدد البكسلات:</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>عام</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>معرّف الشريحة</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>الرقم التسلسلي</translation>
    </message>
    <message>
        <source>Radius of the analysis area</source>
        <translation>نصف قطر منطقة التحليل</translation>
    </message>
    <message>
        <source>Get image</source>
        <translation>الحصول على صورة</translation>
    </message>
    <message>
        <source>Device parameters</source>
        <translation>معاملات الجهاز</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>ديناميكي</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>الفاصل الزمني</translation>
    </message>
    <message>
        <source>Record video</source>
        <translation>تسجيل فيديو</translation>
    </message>
    <message>
        <source>Device not connected</source>
        <translation type="vanished">الجهاز غير متصل</translation>
    </message>
    <message>
        <source>No</source>
        <extracomment>Value of the intensity and pixel count while no histogram level is selected: none</extracomment>
        <translation type="vanished">لا يوجد</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation type="vanished">ملفات PNG (*.png)</translation>
    </message>
</context>
<context>
    <name>CardListWidget</name>
    <message>
        <source>Card list</source>
        <translation>قائمة البطاقات</translation>
    </message>
    <message>
        <source>Type to search...</source>
        <translation>اكتب للبحث...</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>إضافة</translation>
    </message>
    <message>
        <source>Add card</source>
        <translation>إضافة بطاقة</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>تحرير</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>علامة</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>تصفية</translation>
    </message>
    <message>
        <source>Filter by label</source>
        <translation>تصفية حسب العلامة</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>لصق</translation>
    </message>
    <message>
        <source>Paste experiment</source>
        <translation>لصق القياس</translation>
    </message>
    <message>
        <source>All</source>
        <translation>الكل</translation>
    </message>
    <message>
        <source>No label</source>
        <translation>بلا علامة</translation>
    </message>
    <message>
        <source>Empty label</source>
        <translation>علامة فارغة</translation>
    </message>
    <message>
        <source>Edit labels...</source>
        <translation>تحرير العلامات...</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>سؤال</translation>
    </message>
    <message>
        <source>Delete user &lt;b&gt;%1&lt;/b&gt; ?</source>
        <translation>هل تريد حذف المستخدم &lt;b&gt;%1&lt;/b&gt;؟</translation>
    </message>
</context>
<context>
    <name>CardsJSONModel</name>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>الجنس</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>تاريخ الميلاد</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>علامة</translation>
    </message>
    <message>
        <source>M</source>
        <translation>ذكر</translation>
    </message>
    <message>
        <source>F</source>
        <translation>أنثى</translation>
    </message>
</context>
<context>
    <name>ChakraInfo</name>
    <message>
        <source>Number of chakra</source>
        <translation>رقم الشاكرا</translation>
    </message>
    <message>
        <source>Name of chakra</source>
        <translation>اسم الشاكرا</translation>
    </message>
    <message>
        <source>Name of center</source>
        <translation>اسم المركز</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>اللون</translation>
    </message>
    <message>
        <source>Projection onto physical level</source>
        <translation>الإسقاط على المستوى الجسدي</translation>
    </message>
    <message>
        <source>Key words</source>
        <translation>الكلمات المفتاحية</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>العنصر</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>الطاقة</translation>
    </message>
    <message>
        <source>Controlled feeling</source>
        <extracomment>Caption of the sense a chakra governs (smell, taste, sight, touch, hearing), not an emotion</extracomment>
        <translation>الحاسة المرتبطة</translation>
    </message>
    <message>
        <source>Psychological aspects</source>
        <translation>الجوانب النفسية</translation>
    </message>
    <message>
        <source>Physical aspects</source>
        <translation>الجوانب الجسدية</translation>
    </message>
    <message>
        <source>Functional manifestations</source>
        <translation>المظاهر الوظيفية</translation>
    </message>
    <message>
        <source>An effect from working with chakra</source>
        <translation>تأثير العمل مع الشاكرا</translation>
    </message>
    <message>
        <source>Alternative color</source>
        <translation>اللون البديل</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>الاصطفاف</translation>
    </message>
</context>
<context>
    <name>ChakraInformation</name>
    <message>
        <source>Muladhara</source>
        <translation>مولادهارا</translation>
    </message>
    <message>
        <source>red</source>
        <translation>الأحمر</translation>
    </message>
    <message>
        <source>Spine ending between anus and genitals, perineum area</source>
        <translation>نهاية العمود الفقري بين فتحة الشرج والأعضاء التناسلية، منطقة العجان</translation>
    </message>
    <message>
        <source>vital force, power, stamina</source>
        <translation>القوة الحيوية، القوة، القدرة على التحمل</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>الأرض</translation>
    </message>
    <message>
        <source>energy of Earth</source>
        <translation>طاقة الأرض</translation>
    </message>
    <message>
        <source>sense of smell</source>
        <translation>حاسة الشم</translation>
    </message>
    <message>
        <source>safety, prudence, patience</source>
        <translation>الأمان، الحكمة، الصبر</translation>
    </message>
    <message>
        <source>adrenal gland, skeleton, backbone</source>
        <translation>الغدة الكظرية، الهيكل العظمي، العمود الفقري</translation>
    </message>
    <message>
        <source>movement functions, endurance</source>
        <translation>الوظائف الحركية، القدرة على التحمل</translation>
    </message>
    <message>
        <source>strengthening of the immunity</source>
        <translation>تقوية المناعة</translation>
    </message>
    <message>
        <source>reproductive systems, pelvis area</source>
        <translation>الجهاز التناسلي، منطقة الحوض</translation>
    </message>
    <message>
        <source>Svadhisthana</source>
        <translation>سفاديشتانا</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>البرتقالي</translation>
    </message>
    <message>
        <source>4-6 cm below the navel, at pubic bone level</source>
        <translation>على بعد 4-6 سم أسفل السرة، عند مستوى عظم العانة</translation>
    </message>
    <message>
        <source>attractiveness, material creativity</source>
        <translation>الجاذبية، الإبداع المادي</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>الماء</translation>
    </message>
    <message>
        <source>energy of life</source>
        <translation>طاقة الحياة</translation>
    </message>
    <message>
        <source>taste</source>
        <translation>التذوق</translation>
    </message>
    <message>
        <source>passion, self-appraisal, fear</source>
        <translation>الشغف، تقدير الذات، الخوف</translation>
    </message>
    <message>
        <source>digestive apparatus, bowels</source>
        <translation>الجهاز الهضمي، الأمعاء</translation>
    </message>
    <message>
        <source>sexual power, will of destruction</source>
        <translation>القوة الجنسية، إرادة التدمير</translation>
    </message>
    <message>
        <source>spiritual growth</source>
        <translation>النمو الروحي</translation>
    </message>
    <message>
        <source>adrenal gland, bones, teeth, nails</source>
        <translation>الغدة الكظرية، العظام، الأسنان، الأظافر</translation>
    </message>
    <message>
        <source>Manipura</source>
        <translation>مانيبورا</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>الأصفر</translation>
    </message>
    <message>
        <source>5-7 cm above the navel, solar plexus</source>
        <translation>على بعد 5-7 سم أعلى السرة، الضفيرة الشمسية</translation>
    </message>
    <message>
        <source>will, persistence, power, resolution</source>
        <translation>الإرادة، المثابرة، القوة، العزم</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>النار</translation>
    </message>
    <message>
        <source>morality</source>
        <translation>الأخلاق</translation>
    </message>
    <message>
        <source>vision</source>
        <translation>البصر</translation>
    </message>
    <message>
        <source>self-expression, self-affirmation</source>
        <translation>التعبير عن الذات، توكيد الذات</translation>
    </message>
    <message>
        <source>stomach, pancreas, excretory glands</source>
        <translation>المعدة، البنكرياس، الغدد الإفرازية</translation>
    </message>
    <message>
        <source>coordination of movements</source>
        <translation>تناسق الحركات</translation>
    </message>
    <message>
        <source>enhancement of viability</source>
        <translation>تعزيز الحيوية</translation>
    </message>
    <message>
        <source>pancreas, liver, digestive system</source>
        <translation>البنكرياس، الكبد، الجهاز الهضمي</translation>
    </message>
    <message>
        <source>Anahata</source>
        <translation>أناهاتا</translation>
    </message>
    <message>
        <source>green</source>
        <translation>الأخضر</translation>
    </message>
    <message>
        <source>thorax centre</source>
        <translation>مركز الصدر</translation>
    </message>
    <message>
        <source>love, kindness, compassion, harmony</source>
        <translation>الحب، اللطف، التعاطف، الانسجام</translation>
    </message>
    <message>
        <source>Air</source>
        <translation>الهواء</translation>
    </message>
    <message>
        <source>love</source>
        <translation>الحب</translation>
    </message>
    <message>
        <source>tactile organs</source>
        <translation>أعضاء اللمس</translation>
    </message>
    <message>
        <source>obligation, responsibility, empathy</source>
        <translation>الالتزام، المسؤولية، التعاطف</translation>
    </message>
    <message>
        <source>cardiovascular system, circulation of the blood</source>
        <translation>الجهاز القلبي الوعائي، الدورة الدموية</translation>
    </message>
    <message>
        <source>love to oneself and others</source>
        <translation>حب الذات والآخرين</translation>
    </message>
    <message>
        <source>feelings and emotions control</source>
        <translation>التحكم في المشاعر والعواطف</translation>
    </message>
    <message>
        <source>Vishuddha</source>
        <translation>فيشودا</translation>
    </message>
    <message>
        <source>azure</source>
        <translation>اللازوردي</translation>
    </message>
    <message>
        <source>base of neck, thymus</source>
        <translation>قاعدة الرقبة، الغدة الصعترية</translation>
    </message>
    <message>
        <source>creativity, harmony, composure, self-actualization</source>
        <translation>الإبداع، الانسجام، رباطة الجأش، تحقيق الذات</translation>
    </message>
    <message>
        <source>Ether</source>
        <translation>الأثير</translation>
    </message>
    <message>
        <source>creativity</source>
        <translation>الإبداع</translation>
    </message>
    <message>
        <source>hearing</source>
        <translation>السمع</translation>
    </message>
    <message>
        <source>emotion, inspiration, creation</source>
        <translation>العاطفة، الإلهام، الإبداع</translation>
    </message>
    <message>
        <source>spinal cord, throat, neck</source>
        <translation>الحبل الشوكي، الحلق، الرقبة</translation>
    </message>
    <message>
        <source>breathing, sigh and utterance of sound</source>
        <translation>التنفس، التنهد وإصدار الصوت</translation>
    </message>
    <message>
        <source>calmness, purity, clearness</source>
        <translation>الهدوء، النقاء، الصفاء</translation>
    </message>
    <message>
        <source>thyroid, neck, throat, voice</source>
        <translation>الغدة الدرقية، الرقبة، الحلق، الصوت</translation>
    </message>
    <message>
        <source>Ajna</source>
        <translation>أجنا</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>الأزرق</translation>
    </message>
    <message>
        <source>the centre of brain, epiphysis</source>
        <translation>مركز الدماغ، الغدة الصنوبرية</translation>
    </message>
    <message>
        <source>wisdom, will</source>
        <translation>الحكمة، الإرادة</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>الضوء</translation>
    </message>
    <message>
        <source>mind, intuition</source>
        <translation>العقل، الحدس</translation>
    </message>
    <message>
        <source>intuition</source>
        <translation>الحدس</translation>
    </message>
    <message>
        <source>reason, will, intellect, logic</source>
        <translation>العقل، الإرادة، الذكاء، المنطق</translation>
    </message>
    <message>
        <source>brain, hypophysis, hypothalamus</source>
        <translation>الدماغ، الغدة النخامية، الوطاء</translation>
    </message>
    <message>
        <source>ability to create visions</source>
        <translation>القدرة على تكوين الرؤى</translation>
    </message>
    <message>
        <source>understanding the essence of things</source>
        <translation>فهم جوهر الأشياء</translation>
    </message>
    <message>
        <source>pituitary and Pineal glands</source>
        <translation>الغدة النخامية والغدة الصنوبرية</translation>
    </message>
    <message>
        <source>Sahasrara</source>
        <translation>ساهاسرارا</translation>
    </message>
    <message>
        <source>violet</source>
        <translation>البنفسجي</translation>
    </message>
    <message>
        <source>top of the head, vertex</source>
        <translation>قمة الرأس، الهامة</translation>
    </message>
    <message>
        <source>cosmic perception, super consciousness, unity</source>
        <translation>الإدراك الكوني، الوعي الفائق، الوحدة</translation>
    </message>
    <message>
        <source>will, consciousness, creativity</source>
        <translation>الإرادة، الوعي، الإبداع</translation>
    </message>
    <message>
        <source>collective mind</source>
        <translation>العقل الجمعي</translation>
    </message>
    <message>
        <source>spirituality, wisdom, enlightenment</source>
        <translation>الروحانية، الحكمة، الاستنارة</translation>
    </message>
    <message>
        <source>brain, pineal gland, skin</source>
        <translation>الدماغ، الغدة الصنوبرية، الجلد</translation>
    </message>
    <message>
        <source>superior abstract and philosophical thinking</source>
        <translation>التفكير المجرد والفلسفي الرفيع</translation>
    </message>
    <message>
        <source>acquisition of abilities to super-consciousness</source>
        <translation>اكتساب قدرات الوعي الفائق</translation>
    </message>
    <message>
        <source>hypothalamus, cerebrum, right brain hemisphere</source>
        <translation>الوطاء، المخ، نصف الدماغ الأيمن</translation>
    </message>
    <message>
        <source>Nervous system center %1</source>
        <translation>المركز العصبي %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Autonomic Nervous System Centers ANS Centers&lt;/b&gt;&lt;br&gt;&lt;span&gt;&amp;nbsp;&lt;/span&gt;&lt;br&gt;1. &lt;b&gt;Organs and Systems under control:&lt;/b&gt; reproductive systems, pelvis area, legs, large intestine, kidneys, bladder.&lt;br&gt;&lt;b&gt;Psychological aspects:&lt;/b&gt; safety, survival, stability, patience, material needs.&lt;br&gt;2. &lt;b&gt;Organs and Systems under control:&lt;/b&gt; adrenal gland, bones, teeth, nails, small intestine, lower back.&lt;br&gt;&lt;b&gt;Psychological aspects:&lt;/b&gt; passion, self-appraisal, fear, sexuality, relations with others.&lt;br&gt;3. &lt;b&gt;Organs and Systems under control:&lt;/b&gt; pancreas, liver, digestive system, stomach, gallbladder, spleen.&lt;br&gt;&lt;b&gt;Psychological aspects:&lt;/b&gt; self-expression, self-affirmation, will, personal power.&lt;br&gt;4. &lt;b&gt;Organs and Systems under control:&lt;/b&gt; cardiovascular system, circulation of the blood, lungs, thymus, arms.&lt;br&gt;&lt;b&gt;Physical aspects:&lt;/b&gt; heart rhythm, blood pressure, breathing.&lt;br&gt;5. &lt;b&gt;Organs and Systems under control:&lt;/b&gt; thyroid, neck, throat, voice, upper respiratory tract.&lt;br&gt;&lt;b&gt;Psychological aspects:&lt;/b&gt; emotion, inspiration, creation, communication.&lt;br&gt;6. &lt;b&gt;Organs and Systems under control:&lt;/b&gt; pituitary and pineal glands, eyes, ears, nose.&lt;br&gt;&lt;b&gt;Psychological aspects:&lt;/b&gt; reason, will, intellect, logic, intuition.&lt;br&gt;7. &lt;b&gt;Organs and Systems under control:&lt;/b&gt; hypothalamus, cerebrum, right brain hemisphere, central nervous system.&lt;br&gt;&lt;b&gt;Psychological aspects:&lt;/b&gt; spirituality, wisdom, integrity of the personality.</source>
        <translation>&lt;b&gt;مراكز الجهاز العصبي الذاتي (مراكز ANS)&lt;/b&gt;&lt;br&gt;&lt;span&gt;&amp;nbsp;&lt;/span&gt;&lt;br&gt;1. &lt;b&gt;الأعضاء والأجهزة الخاضعة للتحكم:&lt;/b&gt; الجهاز التناسلي، منطقة الحوض، الساقان، الأمعاء الغليظة، الكليتان، المثانة.&lt;br&gt;&lt;b&gt;الجوانب النفسية:&lt;/b&gt; الأمان، البقاء، الاستقرار، الصبر، الاحتياجات المادية.&lt;br&gt;2. &lt;b&gt;الأعضاء والأجهزة الخاضعة للتحكم:&lt;/b&gt; الغدة الكظرية، العظام، الأسنان، الأظافر، الأمعاء الدقيقة، أسفل الظهر.&lt;br&gt;&lt;b&gt;الجوانب النفسية:&lt;/b&gt; الشغف، تقدير الذات، الخوف، الجنسانية، العلاقات مع الآخرين.&lt;br&gt;3. &lt;b&gt;الأعضاء والأجهزة الخاضعة للتحكم:&lt;/b&gt; البنكرياس، الكبد، الجهاز الهضمي، المعدة، المرارة، الطحال.&lt;br&gt;&lt;b&gt;الجوانب النفسية:&lt;/b&gt; التعبير عن الذات، توكيد الذات، الإرادة، القوة الشخصية.&lt;br&gt;4. &lt;b&gt;الأعضاء والأجهزة الخاضعة للتحكم:&lt;/b&gt; الجهاز القلبي الوعائي، الدورة الدموية، الرئتان، الغدة الصعترية، الذراعان.&lt;br&gt;&lt;b&gt;الجوانب الجسدية:&lt;/b&gt; نظم القلب، ضغط الدم، التنفس.&lt;br&gt;5. &lt;b&gt;الأعضاء والأجهزة الخاضعة للتحكم:&lt;/b&gt; الغدة الدرقية، الرقبة، الحلق، الصوت، المجاري التنفسية العليا.&lt;br&gt;&lt;b&gt;الجوانب النفسية:&lt;/b&gt; العاطفة، الإلهام، الإبداع، التواصل.&lt;br&gt;6. &lt;b&gt;الأعضاء والأجهزة الخاضعة للتحكم:&lt;/b&gt; الغدة النخامية والغدة الصنوبرية، العينان، الأذنان، الأنف.&lt;br&gt;&lt;b&gt;الجوانب النفسية:&lt;/b&gt; العقل، الإرادة، الذكاء، المنطق، الحدس.&lt;br&gt;7. &lt;b&gt;الأعضاء والأجهزة الخاضعة للتحكم:&lt;/b&gt; الوطاء (تحت المهاد)، المخ، نصف الدماغ الأيمن، الجهاز العصبي المركزي.&lt;br&gt;&lt;b&gt;الجوانب النفسية:&lt;/b&gt; الروحانية، الحكمة، تكامل الشخصية.</translation>
    </message>
    <message>
        <source>Psychosomatic approach. Connection of energetic state of organs with psychological state.&lt;br&gt;The size of a centre on the chart shows its energy; the balance between its left and right parts shows how evenly that energy is spent.&lt;br&gt;The corridors of the chart: grey or green - norm; yellow - average deviation; red - high deviation.&lt;br&gt;The left side reflects social life (extraversion), the right side private life (introversion).&lt;br&gt;&lt;span&gt;&amp;nbsp;&lt;/span&gt;&lt;br&gt;&lt;font color=&quot;#d31145&quot;&gt;Chakra 1 - Red&lt;/font&gt;&lt;br&gt;Extreme introversion: fear of the future, insecurity.&lt;br&gt;Extreme extraversion: greed, striving for material security.&lt;br&gt;&lt;font color=&quot;#e87d1d&quot;&gt;Chakra 2 - Orange&lt;/font&gt;&lt;br&gt;Extreme introversion: guilt, low self-appraisal.&lt;br&gt;Extreme extraversion: dependence on pleasure and on others&apos; approval.&lt;br&gt;&lt;font color=&quot;#fff353&quot;&gt;Chakra 3 - Yellow&lt;/font&gt;&lt;br&gt;Extreme introversion: self-doubt, lack of will.&lt;br&gt;Extreme extraversion: striving for power and control.&lt;br&gt;&lt;font color=&quot;#00a14b&quot;&gt;Chakra 4 - Green&lt;/font&gt;&lt;br&gt;Extreme introversion: loneliness, closed feelings.&lt;br&gt;Extreme extraversion: self-sacrifice, dependence on relations.&lt;br&gt;&lt;font color=&quot;#0096d6&quot;&gt;Chakra 5 - Light blue&lt;/font&gt;&lt;br&gt;Extreme introversion: difficulty in expressing oneself.&lt;br&gt;Extreme extraversion: talkativeness, imposing one&apos;s opinion.&lt;br&gt;&lt;font color=&quot;#004693&quot;&gt;Chakra 6 - Blue&lt;/font&gt;&lt;br&gt;Extreme introversion: withdrawal into one&apos;s own ideas.&lt;br&gt;Extreme extraversion: excessive rationality, distrust of intuition.&lt;br&gt;&lt;font color=&quot;#4516a0&quot;&gt;Chakra 7 - Magenta&lt;/font&gt;&lt;br&gt;Extreme introversion: detachment from the world.&lt;br&gt;Extreme extraversion: fanaticism, loss of touch with reality.</source>
        <translation>النهج النفسي الجسدي. العلاقة بين حالة الطاقة في الأعضاء والحالة النفسية.&lt;br&gt;يُظهر حجم المركز على المخطط طاقته؛ ويُظهر التوازن بين جزأيه الأيسر والأيمن مدى توازن إنفاق هذه الطاقة.&lt;br&gt;ممرات المخطط: الرمادي أو الأخضر - الطبيعي؛ الأصفر - انحراف متوسط؛ الأحمر - انحراف كبير.&lt;br&gt;يعكس الجانب الأيسر الحياة الاجتماعية (الانبساط)، والجانب الأيمن الحياة الخاصة (الانطواء).&lt;br&gt;&lt;span&gt;&amp;nbsp;&lt;/span&gt;&lt;br&gt;&lt;font color=&quot;#d31145&quot;&gt;الشاكرا 1 - الأحمر&lt;/font&gt;&lt;br&gt;الانطواء الشديد: الخوف من المستقبل، عدم الشعور بالأمان.&lt;br&gt;الانبساط الشديد: الجشع، السعي إلى الأمان المادي.&lt;br&gt;&lt;font color=&quot;#e87d1d&quot;&gt;الشاكرا 2 - البرتقالي&lt;/font&gt;&lt;br&gt;الانطواء الشديد: الشعور بالذنب، تدني تقدير الذات.&lt;br&gt;الانبساط الشديد: الاعتماد على المتعة وعلى استحسان الآخرين.&lt;br&gt;&lt;font color=&quot;#fff353&quot;&gt;الشاكرا 3 - الأصفر&lt;/font&gt;&lt;br&gt;الانطواء الشديد: الشك في الذات، ضعف الإرادة.&lt;br&gt;الانبساط الشديد: السعي إلى السلطة والسيطرة.&lt;br&gt;&lt;font color=&quot;#00a14b&quot;&gt;الشاكرا 4 - الأخضر&lt;/font&gt;&lt;br&gt;الانطواء الشديد: الوحدة، انغلاق المشاعر.&lt;br&gt;الانبساط الشديد: التضحية بالنفس، الاعتماد على العلاقات.&lt;br&gt;&lt;font color=&quot;#0096d6&quot;&gt;الشاكرا 5 - الأزرق الفاتح&lt;/font&gt;&lt;br&gt;الانطواء الشديد: صعوبة التعبير عن النفس.&lt;br&gt;الانبساط الشديد: كثرة الكلام، فرض الرأي على الآخرين.&lt;br&gt;&lt;font color=&quot;#004693&quot;&gt;الشاكرا 6 - الأزرق&lt;/font&gt;&lt;br&gt;الانطواء الشديد: الانعزال في الأفكار الخاصة.&lt;br&gt;الانبساط الشديد: العقلانية المفرطة، عدم الثقة بالحدس.&lt;br&gt;&lt;font color=&quot;#4516a0&quot;&gt;الشاكرا 7 - الأرجواني&lt;/font&gt;&lt;br&gt;الانطواء الشديد: الانفصال عن العالم.&lt;br&gt;الانبساط الشديد: التعصب، فقدان الصلة بالواقع.</translation>
    </message>
</context>
<context>
    <name>ChakraParam</name>
    <message>
        <source>Energy</source>
        <translation>الطاقة</translation>
    </message>
    <message>
        <source>Asymmetry</source>
        <translation>عدم التناظر</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>الاصطفاف</translation>
    </message>
</context>
<context>
    <name>ChakraParams</name>
    <message>
        <source>Alignment</source>
        <translation>الاصطفاف</translation>
    </message>
    <message>
        <source>Average energy</source>
        <translation>متوسط الطاقة</translation>
    </message>
</context>
<context>
    <name>ChakraWidget</name>
    <message>
        <source>Nervous center info</source>
        <translation>معلومات المركز العصبي</translation>
    </message>
    <message>
        <source>Chakra info</source>
        <translation>معلومات الشاكرا</translation>
    </message>
</context>
<context>
    <name>ChakraWidgetPrivate</name>
    <message>
        <source>Alignment</source>
        <translation>الاصطفاف</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>العمل</translation>
    </message>
    <message>
        <source>Toward others</source>
        <translation>تجاه الآخرين</translation>
    </message>
    <message>
        <source>Social life</source>
        <translation>الحياة الاجتماعية</translation>
    </message>
    <message>
        <source>Extravert</source>
        <translation>منبسط</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>المنزل</translation>
    </message>
    <message>
        <source>Toward oneself</source>
        <translation>تجاه الذات</translation>
    </message>
    <message>
        <source>Inner emotions</source>
        <translation>المشاعر الداخلية</translation>
    </message>
    <message>
        <source>Introvert</source>
        <translation>منطوٍ</translation>
    </message>
</context>
<context>
    <name>CompareFieldsWidget</name>
    <message>
        <source>Left</source>
        <translation>يسار</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>أمامي</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>يمين</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>الشاكرات</translation>
    </message>
    <message>
        <source>No energy field</source>
        <translation>لا يوجد حقل طاقة</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>المراكز العصبية</translation>
    </message>
</context>
<context>
    <name>CompareModel</name>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Created (length)</source>
        <translation>تاريخ الإنشاء (المدة)</translation>
    </message>
</context>
<context>
    <name>CompareWindow</name>
    <message>
        <source>Compare</source>
        <translation>مقارنة</translation>
    </message>
    <message>
        <source>Experiment type</source>
        <translation>نوع القياس</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>جارٍ التحميل...</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>مسح الكل</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>رجوع</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>حفظ كصورة</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>التقرير</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>تصدير إلى CSV</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>الإحصاءات</translation>
    </message>
    <message>
        <source>Plots</source>
        <translation>المنحنيات</translation>
    </message>
    <message>
        <source>Charts</source>
        <translation>المخططات</translation>
    </message>
    <message>
        <source>Cloud</source>
        <translation>السحابة</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;table align=&quot;center&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; style=&quot;background-color:#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;&amp;nbsp;Very low&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; style=&quot;background-color:#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td style=&quot;white-space:nowrap&quot;&gt;&amp;nbsp;Low&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; style=&quot;background-color:#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;&amp;nbsp;Optimal&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; style=&quot;background-color:#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;&amp;nbsp;High&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; style=&quot;background-color:#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;&amp;nbsp;Very High&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;table align=&quot;center&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; style=&quot;background-color:#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;&amp;nbsp;منخفض جداً&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; style=&quot;background-color:#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td style=&quot;white-space:nowrap&quot;&gt;&amp;nbsp;منخفض&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; style=&quot;background-color:#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;&amp;nbsp;مثالي&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; style=&quot;background-color:#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;&amp;nbsp;مرتفع&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; style=&quot;background-color:#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;&amp;nbsp;مرتفع جداً&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Neurodynamic characteristics</source>
        <translation>الخصائص الديناميكية العصبية</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>التحليل</translation>
    </message>
    <message>
        <source>Energy field</source>
        <translation>حقل الطاقة</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>الشاكرات</translation>
    </message>
    <message>
        <source>Area diagram</source>
        <translation>مخطط المساحة</translation>
    </message>
    <message>
        <source>Energy diagram</source>
        <translation>مخطط الطاقة</translation>
    </message>
    <message>
        <source>Graphs</source>
        <translation>الرسوم البيانية</translation>
    </message>
    <message>
        <source>Fingers</source>
        <translation>الأصابع</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>طباعة</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>التوازن</translation>
    </message>
    <message>
        <source>Neurodynamic</source>
        <translation>الديناميكا العصبية</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>الدوشات</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>سؤال</translation>
    </message>
    <message>
        <source>Remove from compare ?</source>
        <translation>هل تريد الإزالة من المقارنة؟</translation>
    </message>
    <message>
        <source>Loading... (%1/%2)</source>
        <translation>جارٍ التحميل... (%1/%2)</translation>
    </message>
    <message>
        <source>Compare %1</source>
        <translation>مقارنة %1</translation>
    </message>
    <message>
        <source>Energy reserve</source>
        <translation type="vanished">احتياطي الطاقة</translation>
    </message>
    <message>
        <source>Compare %1 - plots</source>
        <translation>مقارنة %1 - الرسوم البيانية</translation>
    </message>
    <message>
        <source>Compare %1 - charts</source>
        <translation>مقارنة %1 - المخططات</translation>
    </message>
    <message>
        <source>Compare %1 - cloud</source>
        <translation>مقارنة %1 - السحابة</translation>
    </message>
    <message>
        <source>Compare energy field</source>
        <translation>مقارنة حقل الطاقة</translation>
    </message>
    <message>
        <source>Compare diagram</source>
        <translation>مخطط المقارنة</translation>
    </message>
    <message>
        <source>Balance %1</source>
        <translation>التوازن %1</translation>
    </message>
    <message>
        <source>Compare fields</source>
        <translation>مقارنة الحقول</translation>
    </message>
    <message>
        <source>Compare %1 Statistics</source>
        <translation>مقارنة %1 - الإحصاءات</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>ملفات PNG (*.png)</translation>
    </message>
    <message>
        <source>Compare parameters</source>
        <translation>مقارنة المعاملات</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>الصورة كاملة</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>المعاملات</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>الأدنى</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>الأقصى</translation>
    </message>
    <message>
        <source>Mid</source>
        <translation>الأوسط</translation>
    </message>
    <message>
        <source>Colored view</source>
        <translation>عرض ملون</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>المراكز العصبية</translation>
    </message>
    <message>
        <source>Left energy</source>
        <translation>الطاقة اليسرى</translation>
    </message>
    <message>
        <source>Front energy</source>
        <translation>الطاقة الأمامية</translation>
    </message>
    <message>
        <source>Right energy</source>
        <translation>الطاقة اليمنى</translation>
    </message>
    <message>
        <source>Chakras alignment</source>
        <translation>اصطفاف الشاكرات</translation>
    </message>
    <message>
        <source>Nervous centers alignment</source>
        <translation>اصطفاف المراكز العصبية</translation>
    </message>
    <message>
        <source>Comparison report</source>
        <translation>تقرير المقارنة</translation>
    </message>
    <message>
        <source>%1 is not compared: its document has not been downloaded.</source>
        <translation>لم تتم مقارنة %1: لم يتم تنزيل مستنده.</translation>
    </message>
    <message>
        <source>%1 is not compared: its document can&apos;t be read (%2).</source>
        <translation>لم تتم مقارنة %1: تتعذر قراءة مستنده (%2).</translation>
    </message>
    <message>
        <source>%1 is not compared: it holds no series.</source>
        <translation>لم تتم مقارنة %1: لا يحتوي على أي سلسلة.</translation>
    </message>
    <message>
        <source>%1 is not compared: it was measured offline and has not been analysed.</source>
        <translation>لم تتم مقارنة %1: تم قياسه دون اتصال ولم يتم تحليله.</translation>
    </message>
    <message>
        <source>%1 is not compared: it has no results of an analysis.</source>
        <translation>لم تتم مقارنة %1: لا توجد له نتائج تحليل.</translation>
    </message>
    <message>
        <source>%1 is compared without: %2.</source>
        <translation>تمت مقارنة %1 من دون: %2.</translation>
    </message>
    <message>
        <source>%1 holds no pictures.</source>
        <translation>لا يحتوي %1 على صور.</translation>
    </message>
    <message>
        <source>To compare sessions, choose two or more sessions of the same type in a session list and press &quot;Compare&quot; there. They are listed here, by type.</source>
        <translation>لمقارنة الجلسات، اختر جلستين أو أكثر من النوع نفسه في إحدى قوائم الجلسات واضغط «مقارنة» هناك. تُدرج هنا حسب النوع.</translation>
    </message>
    <message>
        <source>Add at least one more session of this type to compare it with.</source>
        <translation>أضف جلسة أخرى على الأقل من هذا النوع لمقارنتها بها.</translation>
    </message>
</context>
<context>
    <name>CustomMessageForm</name>
    <message>
        <source>Don&apos;t show this message again</source>
        <translation>عدم إظهار هذه الرسالة مرة أخرى</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
</context>
<context>
    <name>CustomPrintPreviewDialog</name>
    <message>
        <source>Print preview</source>
        <translation>معاينة الطباعة</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>حفظ كصورة</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>حفظ بصيغة PDF</translation>
    </message>
    <message>
        <source>Save as CSV</source>
        <translation>حفظ بصيغة CSV</translation>
    </message>
    <message>
        <source>Can&apos;t write %1: %2</source>
        <translation>تتعذر كتابة %1: %2</translation>
    </message>
    <message>
        <source>Can&apos;t write %1.</source>
        <translation>تتعذر كتابة %1.</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>ملفات PDF (*.pdf)</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>ملفات PNG (*.png)</translation>
    </message>
</context>
<context>
    <name>DataFile</name>
    <message>
        <source>%1 is no session document: it has no &quot;%2&quot; node.</source>
        <translation>%1 ليس مستند جلسة: لا يحتوي على العقدة «%2».</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>المعاملات</translation>
    </message>
    <message>
        <source>Energy field</source>
        <translation>حقل الطاقة</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>يسار</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>أمامي</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>يمين</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>المساحة</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>الطاقة</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>الدوشات</translation>
    </message>
    <message>
        <source>Energy deviation</source>
        <translation>انحراف الطاقة</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>الانحراف</translation>
    </message>
    <message>
        <source>Yin Yang</source>
        <translation>الين واليانغ</translation>
    </message>
    <message>
        <source>Yin</source>
        <translation>الين</translation>
    </message>
    <message>
        <source>Yang</source>
        <translation>اليانغ</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>التوازن</translation>
    </message>
    <message>
        <source>Organs and systems</source>
        <translation>الأعضاء والأجهزة</translation>
    </message>
    <message>
        <source>System</source>
        <translation>الجهاز</translation>
    </message>
    <message>
        <source>Organ</source>
        <translation>العضو</translation>
    </message>
    <message>
        <source>Fingers and sectors</source>
        <translation>الأصابع والقطاعات</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>الصورة</translation>
    </message>
    <message>
        <source>Finger</source>
        <translation>الإصبع</translation>
    </message>
    <message>
        <source>Sector</source>
        <translation>القطاع</translation>
    </message>
    <message>
        <source>Energy L</source>
        <translation>الطاقة (يسار)</translation>
    </message>
    <message>
        <source>Energy R</source>
        <translation>الطاقة (يمين)</translation>
    </message>
    <message>
        <source>Form factor L</source>
        <translation>معامل الشكل (يسار)</translation>
    </message>
    <message>
        <source>Form factor R</source>
        <translation>معامل الشكل (يمين)</translation>
    </message>
    <message>
        <source>F</source>
        <translation>أنثى</translation>
    </message>
    <message>
        <source>M</source>
        <translation>ذكر</translation>
    </message>
</context>
<context>
    <name>DataFolderLock</name>
    <message>
        <source>The data folder %1 is in use by the program running as process %2. This start was handed over to it.</source>
        <translation>مجلد البيانات %1 قيد الاستخدام من قبل البرنامج الذي يعمل كعملية %2. تم تسليم هذا التشغيل إليه.</translation>
    </message>
    <message>
        <source>The data folder %1 is in use by the program running as process %2 on %3. Only one program can work with a data folder: close that one first.</source>
        <translation>مجلد البيانات %1 قيد الاستخدام من قبل البرنامج الذي يعمل كعملية %2 على %3. يمكن لبرنامج واحد فقط العمل مع مجلد بيانات: أغلق ذلك البرنامج أولاً.</translation>
    </message>
</context>
<context>
    <name>DateComboWidget</name>
    <message>
        <source>DD</source>
        <translation>يوم</translation>
    </message>
    <message>
        <source>MM</source>
        <translation>شهر</translation>
    </message>
    <message>
        <source>YYYY</source>
        <translation>سنة</translation>
    </message>
</context>
<context>
    <name>DatefilterPopup</name>
    <message>
        <source>Date filter</source>
        <translation>تصفية حسب التاريخ</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>تطبيق</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>مسح</translation>
    </message>
</context>
<context>
    <name>DeviceConfigForm</name>
    <message>
        <source>Device config</source>
        <translation>تهيئة الجهاز</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>الصورة</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>نسخ إلى الحافظة</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>حفظ كصورة</translation>
    </message>
    <message>
        <source>Non filtered image</source>
        <translation>صورة غير مرشحة</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>إظهار الصورة الأصلية</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>لوحة ألوان الطاقة</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>لوحة ألوان التباين</translation>
    </message>
    <message>
        <source>Show contours</source>
        <translation>إظهار المحيطات</translation>
    </message>
    <message>
        <source>Show image center</source>
        <translation>إظهار مركز الصورة</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>المعاملات</translation>
    </message>
    <message>
        <source>Image size</source>
        <translation>حجم الصورة</translation>
    </message>
    <message>
        <source>Ellipse dimensions</source>
        <translation>أبعاد القطع الناقص</translation>
    </message>
    <message>
        <source>Inner circle radius</source>
        <translation>نصف قطر الدائرة الداخلية</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>المساحة</translation>
    </message>
    <message>
        <source>Normalized area</source>
        <translation>المساحة المعيارية</translation>
    </message>
    <message>
        <source>Energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>الطاقة، ‎10&lt;sup&gt;-2&lt;/sup&gt; جول</translation>
    </message>
    <message>
        <source>Average glow intensity</source>
        <translation>متوسط شدة التوهج</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>طول المحيط الداخلي</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>نصف قطر المحيط الداخلي</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>طول المحيط الخارجي</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>نصف قطر المحيط الخارجي</translation>
    </message>
    <message>
        <source>Entropy coefficient</source>
        <translation>معامل الإنتروبيا</translation>
    </message>
    <message>
        <source>Form coefficient</source>
        <translation>معامل الشكل</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>الطيف</translation>
    </message>
    <message>
        <source>Spectrum parameters</source>
        <translation>معاملات الطيف</translation>
    </message>
    <message>
        <source>Maximum intensity</source>
        <translation>الشدة القصوى</translation>
    </message>
    <message>
        <source>Minimum intensity:</source>
        <translation>الشدة الدنيا:</translation>
    </message>
    <message>
        <source>Mean intensity:</source>
        <translation>متوسط الشدة:</translation>
    </message>
    <message>
        <source>Peak intensity:</source>
        <translation>ذروة الشدة:</translation>
    </message>
    <message>
        <source>Spectrum width:</source>
        <translation>عرض الطيف:</translation>
    </message>
    <message>
        <source>Histogram position</source>
        <translation>موضع المدرج التكراري</translation>
    </message>
    <message>
        <source>Intensity:</source>
        <translation>الشدة:</translation>
    </message>
    <message>
        <source>Pixel count:</source>
        <translation>عدد البكسلات:</translation>
    </message>
    <message>
        <source>Show filtered spectrum</source>
        <translation>إظهار الطيف المرشح</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>النتائج</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>تصدير</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>تلقائي</translation>
    </message>
    <message>
        <source>Connecting... Please wait.</source>
        <translation>جارٍ الاتصال... يرجى الانتظار.</translation>
    </message>
    <message>
        <source>Device info</source>
        <translation>معلومات الجهاز</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>معرّف الشريحة</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>الرقم التسلسلي</translation>
    </message>
    <message>
        <source>Noise filter</source>
        <translation>مرشح الضوضاء</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>يدوي</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>المستوى</translation>
    </message>
    <message>
        <source>Scan</source>
        <extracomment>Title of the group of scan settings (a noun)</extracomment>
        <translation>مسح</translation>
    </message>
    <message>
        <source>Get image</source>
        <translation>الحصول على صورة</translation>
    </message>
    <message>
        <source>Read parameters</source>
        <translation>قراءة المعاملات</translation>
    </message>
    <message>
        <source>Scan serie</source>
        <extracomment>Heading of the settings of a series of scans (a noun)</extracomment>
        <translation>سلسلة مسح</translation>
    </message>
    <message>
        <source>Number of images</source>
        <translation>عدد الصور</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>الفاصل الزمني</translation>
    </message>
    <message>
        <source> seconds</source>
        <translation> ثانية</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>بدء</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>إيقاف</translation>
    </message>
    <message>
        <source>Device parameters</source>
        <translation>معاملات الجهاز</translation>
    </message>
    <message>
        <source>%1 (not connected)</source>
        <translation>%1 (غير متصل)</translation>
    </message>
    <message>
        <source>Device not connected</source>
        <translation type="vanished">الجهاز غير متصل</translation>
    </message>
    <message>
        <source>No</source>
        <extracomment>Value of the intensity and pixel count while no histogram level is selected: none</extracomment>
        <translation type="vanished">لا يوجد</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation type="vanished">ملفات PNG (*.png)</translation>
    </message>
    <message>
        <source>Save as CSV</source>
        <translation>حفظ بصيغة CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>ملفات CSV (*.csv)</translation>
    </message>
</context>
<context>
    <name>DeviceInfoDialog</name>
    <message>
        <source>Device info</source>
        <translation>معلومات الجهاز</translation>
    </message>
    <message>
        <source>Loading device info...</source>
        <translation>جارٍ تحميل معلومات الجهاز...</translation>
    </message>
    <message>
        <source>Error loading data</source>
        <translation>خطأ في تحميل البيانات</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>معرّف الشريحة</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>غير معروف</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>الرقم التسلسلي</translation>
    </message>
    <message>
        <source>Initiation date</source>
        <translation>تاريخ بدء التشغيل</translation>
    </message>
    <message>
        <source>Last capture date</source>
        <translation>تاريخ آخر التقاط</translation>
    </message>
    <message>
        <source>Last calibration date</source>
        <translation>تاريخ آخر معايرة</translation>
    </message>
    <message>
        <source>Total amount of scans</source>
        <translation>إجمالي عدد عمليات المسح</translation>
    </message>
    <message>
        <source>Total amount of captures</source>
        <translation>إجمالي عدد عمليات الالتقاط</translation>
    </message>
</context>
<context>
    <name>DeviceParameter</name>
    <message>
        <source>Battery</source>
        <translation>البطارية</translation>
    </message>
    <message>
        <source>Fan on</source>
        <translation>المروحة قيد التشغيل</translation>
    </message>
    <message>
        <source>Fan timeout</source>
        <translation>مهلة المروحة</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>معرّف الشريحة</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>العرض</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>الارتفاع</translation>
    </message>
    <message>
        <source>Device type</source>
        <translation>نوع الجهاز</translation>
    </message>
    <message>
        <source>Power level</source>
        <translation>مستوى القدرة</translation>
    </message>
    <message>
        <source>Advance</source>
        <translation>التقديم</translation>
    </message>
    <message>
        <source>Black level</source>
        <translation>مستوى الأسود</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>المزامنة</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>التردد</translation>
    </message>
    <message>
        <source>Cable</source>
        <translation>الكابل</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>الإصدار</translation>
    </message>
    <message>
        <source>Left cut</source>
        <translation>القص الأيسر</translation>
    </message>
</context>
<context>
    <name>DeviceParametersEditor</name>
    <message>
        <source>Apply changes</source>
        <translation>تطبيق التغييرات</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>الإعدادات المسبقة</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>تحميل</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Reset to defaults</source>
        <translation>إعادة التعيين إلى الافتراضي</translation>
    </message>
    <message>
        <source>The camera did not confirm the new parameters. Please try again.</source>
        <translation>لم تؤكد الكاميرا المعاملات الجديدة. يرجى المحاولة مرة أخرى.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>يرجى إدخال الاسم</translation>
    </message>
    <message>
        <source>Preset with this name already exists.</source>
        <translation>يوجد إعداد مسبق بهذا الاسم بالفعل.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>سؤال</translation>
    </message>
    <message>
        <source>Delete preset?</source>
        <translation>هل تريد حذف الإعداد المسبق؟</translation>
    </message>
    <message>
        <source>User defined</source>
        <translation>معرّف من قبل المستخدم</translation>
    </message>
</context>
<context>
    <name>Diagram names</name>
    <message>
        <source>Heart</source>
        <translation>القلب</translation>
    </message>
    <message>
        <source>Heart (W)</source>
        <translation>القلب (W)</translation>
    </message>
    <message>
        <source>Kidney</source>
        <translation>الكلية</translation>
    </message>
    <message>
        <source>Kidney (W)</source>
        <translation>الكلية (W)</translation>
    </message>
    <message>
        <source>Liver</source>
        <translation>الكبد</translation>
    </message>
    <message>
        <source>Liver (W)</source>
        <translation>الكبد (W)</translation>
    </message>
</context>
<context>
    <name>DiagramWidget</name>
    <message>
        <source>Show labels</source>
        <translation>إظهار التسميات</translation>
    </message>
    <message>
        <source>Show title</source>
        <translation>إظهار العنوان</translation>
    </message>
</context>
<context>
    <name>DiagramWidgetPrivate</name>
    <message>
        <source>Left</source>
        <translation>يسار</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>يمين</translation>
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
        <translation>الصورة ليست بتنسيق PNG.</translation>
    </message>
    <message>
        <source>The picture declares a size of %1 x %2 pixels, more than a camera picture can have.</source>
        <translation>تحدد الصورة حجمًا قدره %1 x %2 بكسل، وهو أكبر مما يمكن أن تبلغه صورة الكاميرا.</translation>
    </message>
    <message>
        <source>The picture is damaged: %1</source>
        <translation>الصورة تالفة: %1</translation>
    </message>
    <message>
        <source>Can&apos;t open %1: %2</source>
        <translation>يتعذر فتح %1: %2</translation>
    </message>
</context>
<context>
    <name>DoshaInfo</name>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Associated with the elements</source>
        <translation>ترتبط بالعناصر</translation>
    </message>
    <message>
        <source>Governs</source>
        <translation>تتحكم في</translation>
    </message>
    <message>
        <source>Connected with the following organs</source>
        <translation>ترتبط بالأعضاء التالية</translation>
    </message>
    <message>
        <source>Characteristics of imbalance may include</source>
        <translation>قد تشمل علامات عدم التوازن</translation>
    </message>
    <message>
        <source>To balance, Ayurveda recommends</source>
        <translation>لاستعادة التوازن، توصي الأيورفيدا بـ</translation>
    </message>
    <message>
        <source>Energy deviation</source>
        <translation>انحراف الطاقة</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>الانحراف</translation>
    </message>
</context>
<context>
    <name>DoshaInformation</name>
    <message>
        <source>Vata</source>
        <translation>فاتا</translation>
    </message>
    <message>
        <source>air and ether (space)</source>
        <translation>الهواء والأثير (الفضاء)</translation>
    </message>
    <message>
        <source>movement, including breathing, circulation, and nerve impulses</source>
        <translation>الحركة، بما في ذلك التنفس والدورة الدموية والنبضات العصبية</translation>
    </message>
    <message>
        <source>colon, brain, thighs, bones, kidney, urinary bladder, pancreas</source>
        <translation>القولون، الدماغ، الفخذان، العظام، الكلية، المثانة البولية، البنكرياس</translation>
    </message>
    <message>
        <source>anxiety, insomnia, dry skin, and digestive issues</source>
        <translation>القلق والأرق وجفاف الجلد ومشكلات الهضم</translation>
    </message>
    <message>
        <source>warm and nourishing foods, routine, and practices that promote grounding and relaxation</source>
        <translation>الأطعمة الدافئة والمغذية، والروتين المنتظم، والممارسات التي تعزز الثبات والاسترخاء</translation>
    </message>
    <message>
        <source>Pitta</source>
        <translation>بيتا</translation>
    </message>
    <message>
        <source>fire and water</source>
        <translation>النار والماء</translation>
    </message>
    <message>
        <source>digestion, metabolism, and energy production</source>
        <translation>الهضم والأيض وإنتاج الطاقة</translation>
    </message>
    <message>
        <source>small intestine, liver, spleen, gallbladder, kidney, heart, pancreas</source>
        <translation>الأمعاء الدقيقة، الكبد، الطحال، المرارة، الكلية، القلب، البنكرياس</translation>
    </message>
    <message>
        <source>irritability, inflammation, acidity, and skin issues</source>
        <translation>سرعة الانفعال والالتهابات والحموضة ومشكلات الجلد</translation>
    </message>
    <message>
        <source>cooling and soothing foods, mindfulness, and activities that promote a calm and composed state</source>
        <translation>الأطعمة المبردة والمهدئة، واليقظة الذهنية، والأنشطة التي تعزز حالة من الهدوء والاتزان</translation>
    </message>
    <message>
        <source>Kapha</source>
        <translation>كافا</translation>
    </message>
    <message>
        <source>earth and water</source>
        <translation>الأرض والماء</translation>
    </message>
    <message>
        <source>structure and lubrication in the body</source>
        <translation>البنية والترطيب في الجسم</translation>
    </message>
    <message>
        <source>stomach, lungs, pericardium, triple warmer, urinary bladder, pancreas</source>
        <translation>المعدة، الرئتان، التامور، المسخن الثلاثي، المثانة البولية، البنكرياس</translation>
    </message>
    <message>
        <source>lethargy, weight gain, congestion, and respiratory issues</source>
        <translation>الخمول وزيادة الوزن والاحتقان ومشكلات الجهاز التنفسي</translation>
    </message>
    <message>
        <source>warm and light foods, regular exercise, and activities that promote stimulation and warmth</source>
        <translation>الأطعمة الدافئة والخفيفة، وممارسة الرياضة بانتظام، والأنشطة التي تعزز التنشيط والدفء</translation>
    </message>
    <message>
        <source>Ayurveda, an ancient system of medicine that originated in India, recognizes three fundamental energies or doshas: Vata, Pitta and Kapha. Each dosha is a combination of two of the five elements and governs its own functions of body and mind. Every person is born with a unique proportion of the three doshas, the constitution called Prakriti. When the doshas move away from this natural balance, the imbalance is held to cause health issues.</source>
        <translation>تعترف الأيورفيدا، وهي نظام طبي قديم نشأ في الهند، بثلاث طاقات أساسية أو دوشات: فاتا وبيتا وكافا. وكل دوشا مزيج من عنصرين من العناصر الخمسة، وتتحكم في وظائفها الخاصة في الجسم والعقل. ويولد كل شخص بنسبة فريدة من الدوشات الثلاث، وهي البنية المسماة براكريتي. وعندما تبتعد الدوشات عن هذا التوازن الطبيعي، يُعتقد أن عدم التوازن يسبب مشكلات صحية.</translation>
    </message>
</context>
<context>
    <name>DoshasWidget</name>
    <message>
        <source>Energy deviation</source>
        <translation>انحراف الطاقة</translation>
    </message>
    <message>
        <source>Dosha info</source>
        <translation>معلومات الدوشا</translation>
    </message>
</context>
<context>
    <name>DownloadSource</name>
    <message>
        <source>Can&apos;t write %1: %2</source>
        <translation>تتعذر كتابة %1: %2</translation>
    </message>
    <message>
        <source>The service sent no valid data.</source>
        <translation>لم ترسل الخدمة بيانات صالحة.</translation>
    </message>
</context>
<context>
    <name>EditDocumentWindow</name>
    <message>
        <source>Edit document</source>
        <translation>تحرير المستند</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>شريط الأدوات</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>طباعة</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>قص</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>نسخ</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>لصق</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>تراجع</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>إعادة</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>غامق</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>مائل</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>تسطير</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>محاذاة إلى اليسار</translation>
    </message>
    <message>
        <source>Align center</source>
        <translation>محاذاة إلى الوسط</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>محاذاة إلى اليمين</translation>
    </message>
    <message>
        <source>Align justify</source>
        <translation>ضبط</translation>
    </message>
    <message>
        <source>Font color</source>
        <translation>لون الخط</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>الخلفية</translation>
    </message>
    <message>
        <source>Insert image</source>
        <translation>إدراج صورة</translation>
    </message>
    <message>
        <source>Page setup</source>
        <translation>إعداد الصفحة</translation>
    </message>
    <message>
        <source>Print Document</source>
        <translation>طباعة المستند</translation>
    </message>
    <message>
        <source>Can&apos;t print the document.</source>
        <translation>تتعذر طباعة المستند.</translation>
    </message>
    <message>
        <source>Can&apos;t create the PDF document.</source>
        <translation>يتعذر إنشاء مستند PDF.</translation>
    </message>
    <message>
        <source>Can&apos;t write %1: %2</source>
        <translation>تتعذر كتابة %1: %2</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>حفظ بصيغة PDF</translation>
    </message>
    <message>
        <source>The report has been edited.
Do you want to save it as PDF before closing?</source>
        <translation>تم تعديل التقرير.
هل تريد حفظه بصيغة PDF قبل الإغلاق؟</translation>
    </message>
</context>
<context>
    <name>EditImageWindow</name>
    <message>
        <source>Edit finger image</source>
        <translation>تحرير صورة الإصبع</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>تراجع</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>إعادة</translation>
    </message>
    <message>
        <source>Brush size</source>
        <translation>حجم الفرشاة</translation>
    </message>
    <message>
        <source>Edit ellipse</source>
        <translation>تحرير القطع الناقص</translation>
    </message>
    <message>
        <source>Reset ellipse</source>
        <translation>إعادة تعيين القطع الناقص</translation>
    </message>
    <message>
        <source>Edit image</source>
        <translation>تحرير الصورة</translation>
    </message>
    <message>
        <source>Fill color</source>
        <translation>لون التعبئة</translation>
    </message>
    <message>
        <source>The picture has been edited.
Do you want to save your changes?</source>
        <translation>تم تعديل الصورة.
هل تريد حفظ التغييرات؟</translation>
    </message>
</context>
<context>
    <name>EditOfflineExpDialog</name>
    <message>
        <source>Edit offline experiment</source>
        <translation>تحرير قياس دون اتصال</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>حفظ التغييرات</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Can&apos;t write the finger picture %1. The picture stays as it was.</source>
        <translation>تتعذر كتابة صورة الإصبع %1. تبقى الصورة كما كانت.</translation>
    </message>
    <message>
        <source>The finger pictures you edited are not saved yet.
Do you want to save your changes?</source>
        <translation>صور الأصابع التي عدّلتها لم تُحفظ بعد.
هل تريد حفظ التغييرات؟</translation>
    </message>
    <message>
        <source>Can&apos;t write the session file %1: %2
The edited pictures are kept: save them again, or close without saving.</source>
        <translation>تتعذر كتابة ملف القياس %1: %2
تبقى الصور المعدّلة: احفظها مرة أخرى، أو أغلق دون حفظ.</translation>
    </message>
</context>
<context>
    <name>EditStyleForm</name>
    <message>
        <source>Apply style</source>
        <translation>تطبيق النمط</translation>
    </message>
</context>
<context>
    <name>EnergyAnalysisPage</name>
    <message>
        <source>Energy Scan Analysis</source>
        <translation>تحليل مسح الطاقة</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>حفظ كصورة</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>معلومات</translation>
    </message>
</context>
<context>
    <name>EnergyAreaDiagramPage</name>
    <message>
        <source>Area diagram</source>
        <translation>مخطط المساحة</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>حفظ كصورة</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>معلومات</translation>
    </message>
    <message>
        <source>See optimal area diagram</source>
        <translation>عرض مخطط المساحة المثالي</translation>
    </message>
    <message>
        <source>&lt;table align=&quot;center&quot; border=&quot;0&quot; cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;Low&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td nowrap=&quot;nowrap&quot;&gt;Lowered&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;Optimal&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;Increased&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;High&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</source>
        <translation>&lt;table align=&quot;center&quot; border=&quot;0&quot; cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;منخفضة&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td nowrap=&quot;nowrap&quot;&gt;منخفضة نسبياً&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;مثالية&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;مرتفعة نسبياً&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;مرتفعة&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</translation>
    </message>
</context>
<context>
    <name>EnergyBalancePage</name>
    <message>
        <source>Energy balance</source>
        <translation>توازن الطاقة</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>حفظ كصورة</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>معلومات</translation>
    </message>
    <message>
        <source>&lt;table align=&quot;center&quot; border=&quot;0&quot; cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;Low&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td nowrap=&quot;nowrap&quot;&gt;Lowered&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;Optimal&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;Increased&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;High&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</source>
        <translation>&lt;table align=&quot;center&quot; border=&quot;0&quot; cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;منخفضة&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td nowrap=&quot;nowrap&quot;&gt;منخفضة نسبياً&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;مثالية&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;مرتفعة نسبياً&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;مرتفعة&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</translation>
    </message>
</context>
<context>
    <name>EnergyBalancePlot</name>
    <message>
        <source>Organ</source>
        <translation>العضو</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>الطاقة</translation>
    </message>
    <message>
        <source>J</source>
        <translation>جول</translation>
    </message>
    <message>
        <source>Very low</source>
        <translation>منخفض جداً</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>منخفض</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>Organs</comment>
        <translation>طبيعي</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Organs</comment>
        <translation>مرتفع</translation>
    </message>
    <message>
        <source>Very high</source>
        <comment>Organs</comment>
        <translation>مرتفع جداً</translation>
    </message>
    <message>
        <source>left</source>
        <translation>اليسرى</translation>
    </message>
    <message>
        <source>right</source>
        <translation>اليمنى</translation>
    </message>
</context>
<context>
    <name>EnergyBiorhythmsPage</name>
    <message>
        <source>Biorhythms</source>
        <translation>الإيقاعات الحيوية</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>حفظ كصورة</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>معلومات</translation>
    </message>
</context>
<context>
    <name>EnergyChakrasPage</name>
    <message>
        <source>Chakras</source>
        <translation>الشاكرات</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>حفظ كصورة</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>معلومات</translation>
    </message>
    <message>
        <source>To use individual music you need to have Tandrel</source>
        <translation>لاستخدام الموسيقى الفردية تحتاج إلى Tandrel</translation>
    </message>
    <message>
        <source>See balanced view</source>
        <translation>عرض المنظر المتوازن</translation>
    </message>
    <message>
        <source>Colored view</source>
        <translation>عرض ملون</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>المراكز العصبية</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>الوصف</translation>
    </message>
</context>
<context>
    <name>EnergyDiagramPage</name>
    <message>
        <source>Energy diagram</source>
        <translation>مخطط الطاقة</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>حفظ كصورة</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>معلومات</translation>
    </message>
    <message>
        <source>See optimal energy diagram</source>
        <translation>عرض مخطط الطاقة المثالي</translation>
    </message>
    <message>
        <source>Show area diagram</source>
        <translation>إظهار مخطط المساحة</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>&lt;table align=&quot;center&quot; border=&quot;0&quot; cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;Low&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td nowrap=&quot;nowrap&quot;&gt;Lowered&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;Optimal&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;Increased&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;High&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</source>
        <translation>&lt;table align=&quot;center&quot; border=&quot;0&quot; cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;منخفضة&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td nowrap=&quot;nowrap&quot;&gt;منخفضة نسبياً&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;مثالية&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;مرتفعة نسبياً&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;مرتفعة&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</translation>
    </message>
</context>
<context>
    <name>EnergyDoshasPage</name>
    <message>
        <source>Doshas</source>
        <translation>الدوشات</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>حفظ كصورة</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>معلومات</translation>
    </message>
</context>
<context>
    <name>EnergyFieldPage</name>
    <message>
        <source>Energy</source>
        <translation>الطاقة</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>إظهار الصورة الأصلية</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>لوحة ألوان الطاقة</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>لوحة ألوان التباين</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>حفظ كصورة</translation>
    </message>
    <message>
        <source>Save all pictures</source>
        <translation>حفظ جميع الصور</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>معلومات</translation>
    </message>
</context>
<context>
    <name>EnergyFingersPage</name>
    <message>
        <source>Fingers</source>
        <translation>الأصابع</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>إظهار الصورة الأصلية</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>لوحة ألوان الطاقة</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>لوحة ألوان التباين</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>حفظ كصورة</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>معلومات</translation>
    </message>
</context>
<context>
    <name>EnergyOrgansPage</name>
    <message>
        <source>Organs energy</source>
        <translation>طاقة الأعضاء</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>حفظ كصورة</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>معلومات</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Left side</source>
        <translation>الجانب الأيسر</translation>
    </message>
    <message>
        <source>Right side</source>
        <translation>الجانب الأيمن</translation>
    </message>
    <message>
        <source>Organs and systems</source>
        <translation>الأعضاء والأجهزة</translation>
    </message>
    <message>
        <source>&lt;table align=&quot;center&quot; border=&quot;0&quot; cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;Low&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td nowrap=&quot;nowrap&quot;&gt;Lowered&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;Optimal&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;Increased&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;High&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</source>
        <translation>&lt;table align=&quot;center&quot; border=&quot;0&quot; cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;منخفضة&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td nowrap=&quot;nowrap&quot;&gt;منخفضة نسبياً&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;مثالية&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;مرتفعة نسبياً&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;مرتفعة&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</translation>
    </message>
</context>
<context>
    <name>EnergyProductsPage</name>
    <message>
        <source>Information</source>
        <translation>معلومات</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>حفظ بصيغة PDF</translation>
    </message>
</context>
<context>
    <name>EnergyVertebrasPage</name>
    <message>
        <source>Vertebras</source>
        <translation>الفقرات</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>حفظ كصورة</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Left side</source>
        <translation>الجانب الأيسر</translation>
    </message>
    <message>
        <source>Right side</source>
        <translation>الجانب الأيمن</translation>
    </message>
    <message>
        <source>Levels of Energy</source>
        <translation>مستويات الطاقة</translation>
    </message>
    <message>
        <source>Left - Right balance (sympathetic - parasympathetic)</source>
        <translation>التوازن بين اليسار واليمين (الودي - نظير الودي)</translation>
    </message>
    <message>
        <source>&lt;table align=&quot;center&quot; border=&quot;0&quot; cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;Low&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td nowrap=&quot;nowrap&quot;&gt;Lowered&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;Optimal&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;Increased&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;High&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</source>
        <translation>&lt;table align=&quot;center&quot; border=&quot;0&quot; cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;منخفضة&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td nowrap=&quot;nowrap&quot;&gt;منخفضة نسبياً&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;مثالية&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;مرتفعة نسبياً&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;مرتفعة&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</translation>
    </message>
</context>
<context>
    <name>EnergyWindow</name>
    <message>
        <source>Fingers</source>
        <translation>الأصابع</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>إظهار الصورة الأصلية</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>لوحة ألوان الطاقة</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>لوحة ألوان التباين</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>حفظ كصورة</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>معلومات</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>الطاقة</translation>
    </message>
    <message>
        <source>Save all pictures</source>
        <translation>حفظ جميع الصور</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>الشاكرات</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>المراكز العصبية</translation>
    </message>
    <message>
        <source>Left side</source>
        <translation>الجانب الأيسر</translation>
    </message>
    <message>
        <source>Right side</source>
        <translation>الجانب الأيمن</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>الدوشات</translation>
    </message>
    <message>
        <source>Vertebras</source>
        <translation>الفقرات</translation>
    </message>
    <message>
        <source>Area diagram</source>
        <translation>مخطط المساحة</translation>
    </message>
    <message>
        <source>Energy diagram</source>
        <translation>مخطط الطاقة</translation>
    </message>
    <message>
        <source>Organs energy</source>
        <translation>طاقة الأعضاء</translation>
    </message>
    <message>
        <source>Biorhythms</source>
        <translation>الإيقاعات الحيوية</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>حفظ بصيغة PDF</translation>
    </message>
    <message>
        <source>Energy field</source>
        <translation>حقل الطاقة</translation>
    </message>
    <message>
        <source>Yin Yang</source>
        <translation>الين واليانغ</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>التوازن</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>التحليل</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>المنتجات</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>التقرير</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>تصدير إلى CSV</translation>
    </message>
    <message>
        <source>Hover over to see description</source>
        <translation>مرّر المؤشر لعرض الوصف</translation>
    </message>
    <message>
        <source>To use individual music you need to have Tandrel (&lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;)</source>
        <translation>لاستخدام الموسيقى الفردية تحتاج إلى Tandrel (&lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;)</translation>
    </message>
    <message>
        <source>How to interprete?</source>
        <translation>كيف تُفسَّر النتائج؟</translation>
    </message>
    <message>
        <source>Energy reserve</source>
        <translation>احتياطي الطاقة</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>جارٍ التحميل...</translation>
    </message>
    <message>
        <source>(parameters)</source>
        <translation>(المعاملات)</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>ملفات PNG (*.png)</translation>
    </message>
    <message>
        <source>Can&apos;t write %1.</source>
        <translation>تتعذر كتابة %1.</translation>
    </message>
    <message>
        <source>Save energy field</source>
        <translation>حفظ حقل الطاقة</translation>
    </message>
    <message>
        <source>(energy field)</source>
        <translation>(حقل الطاقة)</translation>
    </message>
    <message>
        <source>(area diagram)</source>
        <translation>(مخطط المساحة)</translation>
    </message>
    <message>
        <source>(energy diagram)</source>
        <translation>(مخطط الطاقة)</translation>
    </message>
    <message>
        <source>(balance %1)</source>
        <translation>(التوازن %1)</translation>
    </message>
    <message>
        <source>(biorhythms)</source>
        <translation>(الإيقاعات الحيوية)</translation>
    </message>
    <message>
        <source>(fingers)</source>
        <translation>(الأصابع)</translation>
    </message>
    <message>
        <source>(organs energy)</source>
        <translation>(طاقة الأعضاء)</translation>
    </message>
    <message>
        <source>(yin yang)</source>
        <translation>(الين واليانغ)</translation>
    </message>
    <message>
        <source>Select a directory to save the pictures</source>
        <translation>اختر مجلداً لحفظ الصور</translation>
    </message>
    <message>
        <source>(organs balance)</source>
        <translation>(توازن الأعضاء)</translation>
    </message>
    <message>
        <source>These pictures could not be written:
%1</source>
        <translation>تعذرت كتابة هذه الصور:
%1</translation>
    </message>
    <message>
        <source>Save music</source>
        <translation>حفظ الموسيقى</translation>
    </message>
    <message>
        <source>(music)</source>
        <translation>(الموسيقى)</translation>
    </message>
    <message>
        <source>MP3 files (*.mp3)</source>
        <translation>ملفات MP3 (*.mp3)</translation>
    </message>
    <message>
        <source>Creating music based on of this center alignment</source>
        <translation>إنشاء موسيقى بناءً على اصطفاف هذا المركز</translation>
    </message>
    <message>
        <source>Creating music based on of this chakra alignment</source>
        <translation>إنشاء موسيقى بناءً على اصطفاف هذه الشاكرا</translation>
    </message>
    <message>
        <source>The music could not be written: %1</source>
        <translation>تعذرت كتابة الموسيقى: %1</translation>
    </message>
    <message>
        <source>(Conclusions)</source>
        <translation type="vanished">(الاستنتاجات)</translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation>فشل التنزيل: %1</translation>
    </message>
    <message>
        <source>(products)</source>
        <translation>(المنتجات)</translation>
    </message>
    <message>
        <source>Here you can see the actual sectors distribution for each finger by clicking on any finger – pop-up window will appear.&lt;br&gt;&lt;br&gt;Click the pallet button (in the top left corner of the pop-up window) to see the raw image in a grey-scale mode.&lt;br&gt;This mode uses 256 grades, so it is much more informative in terms of visual analysis than colored mode with only 10 grades.</source>
        <translation>يمكنك هنا رؤية التوزيع الفعلي للقطاعات لكل إصبع بالنقر على أي إصبع، إذ ستظهر نافذة منبثقة.&lt;br&gt;&lt;br&gt;انقر زر لوحة الألوان (في الزاوية العلوية اليسرى من النافذة المنبثقة) لعرض الصورة الخام بتدرج الرمادي.&lt;br&gt;يستخدم هذا الوضع 256 درجة، لذا فهو أكثر إفادة بكثير في التحليل المرئي من الوضع الملون الذي لا يتضمن سوى 10 درجات.</translation>
    </message>
    <message>
        <source>This tab should be used for visual assessment of the glow in order to find abnormal emissions.&lt;br&gt;&lt;br&gt;The light around the body model is not a photograph: it is a projection of the sectors of all ten finger pictures onto the zones of the body that the sectors stand for, drawn in artificial colours. The left and right views show the two sides, the middle view the front.&lt;br&gt;&lt;br&gt;Look for places where the glow is much narrower or much wider than around the rest of the body, for gaps in the outline and for single bright spots. Hover over a part of the glow to see which finger sector it comes from; click it to open that finger.&lt;br&gt;&lt;br&gt;The number in the title is the energy of the front view in 10&lt;sup&gt;-2&lt;/sup&gt; Joules. The raw grey-scale pictures of the fingers are on the &quot;Fingers&quot; tab.</source>
        <translation>تُستخدم علامة التبويب هذه للتقييم المرئي للتوهج بهدف اكتشاف الانبعاثات غير الطبيعية.&lt;br&gt;&lt;br&gt;الضوء المحيط بنموذج الجسم ليس صورة فوتوغرافية، بل هو إسقاط لقطاعات صور الأصابع العشر جميعها على مناطق الجسم التي تمثلها هذه القطاعات، مرسوم بألوان اصطناعية. يُظهر المنظران الأيسر والأيمن الجانبين، ويُظهر المنظر الأوسط الواجهة الأمامية.&lt;br&gt;&lt;br&gt;ابحث عن الأماكن التي يكون فيها التوهج أضيق بكثير أو أعرض بكثير منه حول بقية الجسم، وعن الفجوات في المحيط والبقع الساطعة المنفردة. مرّر المؤشر فوق جزء من التوهج لمعرفة قطاع الإصبع الذي يأتي منه؛ وانقر عليه لفتح ذلك الإصبع.&lt;br&gt;&lt;br&gt;الرقم في العنوان هو طاقة المنظر الأمامي بوحدة ‎10&lt;sup&gt;-2&lt;/sup&gt; جول. وتوجد الصور الخام للأصابع بتدرج الرمادي في علامة التبويب «الأصابع».</translation>
    </message>
    <message>
        <source>&quot;Yin – Yang balance&quot; program is about 12 energy meridians based on the Traditional Chinese Medicine (TCM).&lt;br&gt;&lt;br&gt;Each meridian is fed by sectors of the finger pictures: the sectors of the left hand give the meridian&apos;s left side, those of the right hand its right side. Select a meridian in the list to see its course on the body, its finger sectors and its description.&lt;br&gt;&lt;br&gt;Two values are given for every meridian, in brackets after its name and as the two squares before it: the energy (the left square), the mean energy of its sectors in 10&lt;sup&gt;-2&lt;/sup&gt; Joules, and the balance (the right square), how close the energies of its left and right side are, 100% meaning equal.&lt;br&gt;&lt;br&gt;A meridian that has sectors on one hand only has no second side to compare, so it shows no balance and its right square stays empty.</source>
        <translation>يتناول برنامج «توازن الين - اليانغ» 12 مساراً للطاقة وفقاً للطب الصيني التقليدي.&lt;br&gt;&lt;br&gt;يتغذى كل مسار طاقة من قطاعات صور الأصابع: تعطي قطاعات اليد اليسرى الجانب الأيسر من المسار، وتعطي قطاعات اليد اليمنى جانبه الأيمن. اختر مسار طاقة من القائمة لعرض مساره على الجسم وقطاعاته على الأصابع ووصفه.&lt;br&gt;&lt;br&gt;تُعرض قيمتان لكل مسار طاقة، بين قوسين بعد اسمه وعلى شكل مربعين أمامه: الطاقة (المربع الأيسر)، وهي متوسط طاقة قطاعاته بوحدة ‎10&lt;sup&gt;-2&lt;/sup&gt; جول، والتوازن (المربع الأيمن)، وهو مدى تقارب طاقتي جانبيه الأيسر والأيمن، حيث تعني 100% التساوي.&lt;br&gt;&lt;br&gt;مسار الطاقة الذي له قطاعات على يد واحدة فقط ليس له جانب ثانٍ للمقارنة، لذا لا يُظهر توازناً ويبقى مربعه الأيمن فارغاً.</translation>
    </message>
    <message>
        <source>In this tab you see integral parameters of the whole scan. They are available for full scans and for stress scans.&lt;br&gt;&lt;br&gt;&lt;b&gt;Stress&lt;/b&gt; – the tension of the nervous system: &quot;Calm&quot; 0.0 to 2.0, &quot;Optimal&quot; 2.0 to 3.0, &quot;Increased&quot; 3.0 to 4.0, &quot;High&quot; 4.0 to 6.0, &quot;Very high&quot; 6.0 to 8.0, &quot;Excessive&quot; 8.0 to 10.0.&lt;br&gt;&lt;br&gt;&lt;b&gt;Energy&lt;/b&gt; – the energy reserve of the whole body: &quot;Low&quot; below 20, &quot;Lowered&quot; 20 to 40, &quot;Optimal&quot; 40 to 60, &quot;Heightened&quot; 60 to 80, &quot;High&quot; above 80.&lt;br&gt;&lt;br&gt;&lt;b&gt;Organs balance&lt;/b&gt; – how evenly the energy of the paired organs is shared between the left and the right side: &quot;Very low&quot; below 40%, &quot;Low&quot; 40% to 70%, &quot;Optimal&quot; 70% to 100%.&lt;br&gt;&lt;br&gt;&lt;b&gt;Organs disbalance, %&lt;/b&gt; – which side dominates and how strongly; negative values mean the left hand, positive values the right hand: &quot;Optimal&quot; -5 to 5, &quot;Medium&quot; 5 to 10, &quot;High&quot; 10 to 15 either way.&lt;br&gt;&lt;br&gt;&lt;b&gt;Number of organs in disbalance&lt;/b&gt; – how many organs have more energy on the left (left bar) and on the right (right bar): &quot;Optimal&quot; up to 5, &quot;Medium&quot; 5 to 10, &quot;High&quot; above 10.&lt;br&gt;&lt;br&gt;&lt;b&gt;Averaged disbalance energy&lt;/b&gt; – how large the difference between the sides is, in 10&lt;sup&gt;-2&lt;/sup&gt; Joules: &quot;Optimal&quot; up to 1.5, &quot;Medium&quot; 1.5 to 2.3, &quot;High&quot; above 2.3.</source>
        <translation>تعرض في علامة التبويب هذه المعاملات التكاملية للمسح بأكمله. وهي متاحة للمسح الكامل ولاختبارات الإجهاد.&lt;br&gt;&lt;br&gt;&lt;b&gt;الإجهاد&lt;/b&gt; - توتر الجهاز العصبي: «هادئ» من 0.0 إلى 2.0، «مثالي» من 2.0 إلى 3.0، «متزايد» من 3.0 إلى 4.0، «مرتفع» من 4.0 إلى 6.0، «مرتفع جداً» من 6.0 إلى 8.0، «مفرط» من 8.0 إلى 10.0.&lt;br&gt;&lt;br&gt;&lt;b&gt;الطاقة&lt;/b&gt; - احتياطي الطاقة في الجسم كله: «منخفضة» أقل من 20، «منخفضة نسبياً» من 20 إلى 40، «مثالية» من 40 إلى 60، «مرتفعة نسبياً» من 60 إلى 80، «مرتفعة» أعلى من 80.&lt;br&gt;&lt;br&gt;&lt;b&gt;توازن الأعضاء&lt;/b&gt; - مدى تساوي توزيع طاقة الأعضاء المزدوجة بين الجانبين الأيسر والأيمن: «منخفض جداً» أقل من 40%، «منخفض» من 40% إلى 70%، «مثالي» من 70% إلى 100%.&lt;br&gt;&lt;br&gt;&lt;b&gt;عدم توازن الأعضاء، %&lt;/b&gt; - أي جانب يهيمن ومدى قوة هيمنته؛ تعني القيم السالبة اليد اليسرى والقيم الموجبة اليد اليمنى: «مثالي» من -5 إلى 5، «متوسط» من 5 إلى 10، «مرتفع» من 10 إلى 15 في أي من الاتجاهين.&lt;br&gt;&lt;br&gt;&lt;b&gt;عدد الأعضاء غير المتوازنة&lt;/b&gt; - عدد الأعضاء التي لديها طاقة أكبر على اليسار (العمود الأيسر) وعلى اليمين (العمود الأيمن): «مثالي» حتى 5، «متوسط» من 5 إلى 10، «مرتفع» أعلى من 10.&lt;br&gt;&lt;br&gt;&lt;b&gt;متوسط طاقة عدم التوازن&lt;/b&gt; - حجم الفرق بين الجانبين، بوحدة ‎10&lt;sup&gt;-2&lt;/sup&gt; جول: «مثالية» حتى 1.5، «متوسطة» من 1.5 إلى 2.3، «مرتفعة» أعلى من 2.3.</translation>
    </message>
    <message>
        <source>Value for each organ and system is based on Area parameter of glow: ratio between the calibration cylinder and finger glow.&lt;br&gt;&lt;br&gt;The left circle shows the sectors of the left hand, the right circle those of the right hand. The green ring is the optimal range from -1 to 1; points inside it are lowered (below -1) or low (below -2), points outside it heightened (above 1) or high (above 2). &quot;See optimal area diagram&quot; draws the optimal range as a reference.&lt;br&gt;&lt;br&gt;A sector that differs much between the left and the right diagram shows an imbalance of that organ or system: compare the two sides sector by sector. Differences that come back in several scans matter more than a single one. Click a sector to open its finger picture.</source>
        <translation>تستند قيمة كل عضو وجهاز إلى معامل مساحة التوهج: النسبة بين توهج الإصبع وتوهج أسطوانة المعايرة.&lt;br&gt;&lt;br&gt;تُظهر الدائرة اليسرى قطاعات اليد اليسرى، والدائرة اليمنى قطاعات اليد اليمنى. الحلقة الخضراء هي النطاق المثالي من -1 إلى 1؛ والنقاط داخلها منخفضة نسبياً (أقل من -1) أو منخفضة (أقل من -2)، والنقاط خارجها مرتفعة نسبياً (أعلى من 1) أو مرتفعة (أعلى من 2). يرسم الخيار «عرض مخطط المساحة المثالي» النطاق المثالي كمرجع.&lt;br&gt;&lt;br&gt;يدل القطاع الذي يختلف كثيراً بين المخططين الأيسر والأيمن على عدم توازن في ذلك العضو أو الجهاز: قارن الجانبين قطاعاً بقطاع. والفروق التي تتكرر في عدة عمليات مسح أهم من فرق منفرد. انقر على قطاع لفتح صورة إصبعه.</translation>
    </message>
    <message>
        <source>Value for each organ and system is based on Energy parameter (Area * Intensity * Correction coefficient).&lt;br&gt;&lt;br&gt;The values are in 10&lt;sup&gt;-2&lt;/sup&gt; Joules: up to 2 low, 2 to 4 lowered, 4 to 6 optimal, 6 to 8 heightened, above 8 high. The energy reserve under the diagram tells how much energy the body has to spare.&lt;br&gt;&lt;br&gt;As on the area diagram, the left circle is the left hand and the right circle the right hand; a sector that differs much between the two shows an imbalance of that organ or system.&lt;br&gt;&lt;br&gt;&quot;Show area diagram&quot; lays the area values over the energy values. Sectors whose energy is well above what their area suggests are marked yellow, those well below it red, the others green.</source>
        <translation>تستند قيمة كل عضو وجهاز إلى معامل الطاقة (المساحة * الشدة * معامل التصحيح).&lt;br&gt;&lt;br&gt;القيم بوحدة ‎10&lt;sup&gt;-2&lt;/sup&gt; جول: حتى 2 منخفضة، من 2 إلى 4 منخفضة نسبياً، من 4 إلى 6 مثالية، من 6 إلى 8 مرتفعة نسبياً، أعلى من 8 مرتفعة. ويبيّن احتياطي الطاقة أسفل المخطط مقدار الطاقة الفائضة لدى الجسم.&lt;br&gt;&lt;br&gt;كما في مخطط المساحة، تمثل الدائرة اليسرى اليد اليسرى والدائرة اليمنى اليد اليمنى؛ والقطاع الذي يختلف كثيراً بينهما يدل على عدم توازن في ذلك العضو أو الجهاز.&lt;br&gt;&lt;br&gt;يضع الخيار «إظهار مخطط المساحة» قيم المساحة فوق قيم الطاقة. وتُعلَّم باللون الأصفر القطاعات التي تزيد طاقتها كثيراً عما توحي به مساحتها، وباللون الأحمر تلك التي تقل عنه كثيراً، وباللون الأخضر البقية.</translation>
    </message>
    <message>
        <source>List of organs and systems that have sectors on both hands. Pay attention to the highlighted columns and also the highest and lowest columns, even if they are not highlighted.&lt;br&gt;Dimmed columns – imbalance is below 20%, normal.&lt;br&gt;Highlighted columns – imbalanced state, significant (over 20%) difference of energy between left and right hands.&lt;br&gt;Temporary imbalance can happen almost for any organ or system – it can be a normal adaptation reaction of the organism to any internal or external processes/influences.&lt;br&gt;It is important for the interpretation to see results of several scans for the given person and find the columns that are frequently or constantly imbalanced.&lt;br&gt;For example, if some column is highlighted only in 1 scan from 4 – it is most probably some temporary adaptation. Nothing to worry about.&lt;br&gt;Imbalance higher than 40% is considered as significant even if captured only once. See the actual imbalance value on the &quot;Organs energy&quot; tab.&lt;br&gt;&lt;i&gt;&lt;b&gt;Hint&lt;/b&gt;: Find maximum 3 most imbalanced organs and concentrate on them.&lt;/i&gt;</source>
        <translation>قائمة الأعضاء والأجهزة التي لها قطاعات على كلتا اليدين. انتبه إلى الأعمدة المميزة، وكذلك إلى أعلى الأعمدة وأدناها حتى لو لم تكن مميزة.&lt;br&gt;الأعمدة الباهتة - عدم التوازن أقل من 20%، وهو أمر طبيعي.&lt;br&gt;الأعمدة المميزة - حالة عدم توازن، أي فرق كبير (أكثر من 20%) في الطاقة بين اليدين اليسرى واليمنى.&lt;br&gt;قد يحدث عدم توازن مؤقت في أي عضو أو جهاز تقريباً، وقد يكون رد فعل تكيفياً طبيعياً من الجسم تجاه أي عمليات أو مؤثرات داخلية أو خارجية.&lt;br&gt;من المهم عند التفسير الاطلاع على نتائج عدة عمليات مسح للشخص نفسه، وإيجاد الأعمدة التي تكون غير متوازنة كثيراً أو باستمرار.&lt;br&gt;على سبيل المثال، إذا كان عمود ما مميزاً في عملية مسح واحدة فقط من أصل 4، فمن المرجح أنه تكيف مؤقت. لا داعي للقلق.&lt;br&gt;يُعد عدم التوازن الذي يزيد على 40% كبيراً حتى لو سُجِّل مرة واحدة فقط. راجع القيمة الفعلية لعدم التوازن في علامة التبويب «طاقة الأعضاء».&lt;br&gt;&lt;i&gt;&lt;b&gt;تلميح&lt;/b&gt;: ابحث عن 3 أعضاء على الأكثر هي الأكثر عدم توازن وركّز عليها.&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Full list of organs and systems and corresponding Energy and Balance levels.&lt;br&gt;Values are the same as on the &quot;Balance&quot; tab and &quot;Energy reserve&quot; diagrams + average values for the whole system.&lt;br&gt;Here you can assess not only the Energy and Balance parameters, but also make a visual analysis of the glow and see which sectors are taken into consideration.&lt;br&gt;Left square represents Energy value, while right square represents Balance value. Actual values are given in the brackets right after the name of the organ or system in the same sequence.&lt;br&gt;In the Digestive system most of the organs have sectors only on one hand – henceforth they do not have the Balance parameter (as it can’t be calculated). For these organs you can see only the Energy parameter.</source>
        <translation>القائمة الكاملة للأعضاء والأجهزة ومستويات الطاقة والتوازن المقابلة لها.&lt;br&gt;القيم هي نفسها الموجودة في علامة التبويب «التوازن» وفي مخططات «احتياطي الطاقة»، مع إضافة متوسط القيم للجهاز بأكمله.&lt;br&gt;يمكنك هنا تقييم معاملي الطاقة والتوازن، وكذلك إجراء تحليل مرئي للتوهج ومعرفة القطاعات التي تؤخذ في الاعتبار.&lt;br&gt;يمثل المربع الأيسر قيمة الطاقة، بينما يمثل المربع الأيمن قيمة التوازن. وتُعرض القيم الفعلية بين قوسين مباشرة بعد اسم العضو أو الجهاز بالترتيب نفسه.&lt;br&gt;في الجهاز الهضمي، تمتلك معظم الأعضاء قطاعات على يد واحدة فقط، ولذلك ليس لها معامل التوازن (إذ لا يمكن حسابه). ولهذه الأعضاء لا يظهر إلا معامل الطاقة.</translation>
    </message>
    <message>
        <source>This graph is dependent on the date of birth as all 3 biorhythms – physical, emotional and intellectual, are calculated from this date. If there is no date of birth assigned to the Card – you will not see Biorhythms tab in the scan results.&lt;br&gt;&lt;br&gt;Each cycle has its own length (wavelength). You can select the months for which you want to see the forecast.&lt;br&gt;&lt;br&gt;Pay attention to the days when all 3 cycles are at the bottom (hypofunction). These days may represent difficult period for the person. Ask the person to be more careful on such days.</source>
        <translation>يعتمد هذا الرسم البياني على تاريخ الميلاد، إذ تُحسب الإيقاعات الحيوية الثلاثة - الجسدي والعاطفي والفكري - بدءاً من هذا التاريخ. إذا لم يكن للبطاقة تاريخ ميلاد، فلن تظهر علامة التبويب «الإيقاعات الحيوية» في نتائج المسح.&lt;br&gt;&lt;br&gt;لكل دورة طولها الخاص (طول الموجة). ويمكنك اختيار الأشهر التي تريد رؤية التوقعات لها.&lt;br&gt;&lt;br&gt;انتبه إلى الأيام التي تكون فيها الدورات الثلاث جميعها في القاع (قصور الوظيفة). فقد تمثل هذه الأيام فترة صعبة للشخص. اطلب من الشخص أن يكون أكثر حذراً في مثل هذه الأيام.</translation>
    </message>
    <message>
        <source>(Energy report)</source>
        <translation>(تقرير الطاقة)</translation>
    </message>
    <message>
        <source>The music could not be made: its sound %1 is missing.</source>
        <translation>تعذر إنشاء الموسيقى: الصوت %1 مفقود.</translation>
    </message>
    <message>
        <source>The music was saved to %1.</source>
        <translation>حُفظت الموسيقى في %1.</translation>
    </message>
</context>
<context>
    <name>EnergyWindowLogic</name>
    <message>
        <source>Right side</source>
        <translation>الجانب الأيمن</translation>
    </message>
    <message>
        <source>Left side</source>
        <translation>الجانب الأيسر</translation>
    </message>
    <message>
        <source>L/R</source>
        <translation>يسار/يمين</translation>
    </message>
    <message>
        <source>Lowest energy</source>
        <translation>أدنى طاقة</translation>
    </message>
    <message>
        <source>No organ or system has an energy below the optimal zone.</source>
        <translation>لا يوجد عضو أو جهاز طاقته أدنى من المنطقة المثالية.</translation>
    </message>
    <message>
        <source>Largest imbalance</source>
        <translation>أكبر عدم توازن</translation>
    </message>
    <message>
        <source>No paired organ differs by more than %1% between the left and the right side.</source>
        <translation type="vanished">لا يوجد عضو مزدوج يختلف بأكثر من %1% بين الجانبين الأيسر والأيمن.</translation>
    </message>
    <message>
        <source>No organ is in disbalance.</source>
        <translation>لا يوجد عضو غير متوازن.</translation>
    </message>
    <message>
        <source>Number of organs in disbalance: %1 on the left side, %2 on the right side.</source>
        <translation>عدد الأعضاء غير المتوازنة: %1 في الجانب الأيسر، %2 في الجانب الأيمن.</translation>
    </message>
    <message>
        <source>No paired organ or system differs by more than %1% between the left and the right side.</source>
        <translation>لا يوجد عضو مزدوج أو جهاز يختلف بأكثر من %1% بين الجانبين الأيسر والأيمن.</translation>
    </message>
    <message>
        <source>This session was measured offline and has not been analysed: the service computes its results when the session is uploaded. Until then only its finger pictures are shown.</source>
        <translation>تم قياس هذه الجلسة دون اتصال ولم يتم تحليلها: تحسب الخدمة نتائجها عند رفع الجلسة. وحتى ذلك الحين تُعرض صور أصابعها فقط.</translation>
    </message>
    <message>
        <source>This session has no results of an analysis: they are drawn from all ten fingers, and %1 of them were measured.</source>
        <translation>لا توجد لهذه الجلسة نتائج تحليل: تُستخلص النتائج من الأصابع العشرة كلها، وقد قيس منها %1.</translation>
    </message>
    <message>
        <source>This session has no results of an analysis: the service has drawn none from its finger pictures.</source>
        <translation>لا توجد لهذه الجلسة نتائج تحليل: لم تستخلص الخدمة أي نتائج من صور أصابعها.</translation>
    </message>
</context>
<context>
    <name>EnergyYinYangPage</name>
    <message>
        <source>Yin – Yang balance</source>
        <translation>توازن الين - اليانغ</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>حفظ كصورة</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>معلومات</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Left side</source>
        <translation>الجانب الأيسر</translation>
    </message>
    <message>
        <source>Right side</source>
        <translation>الجانب الأيمن</translation>
    </message>
    <message>
        <source>Meridian</source>
        <translation>مسار الطاقة</translation>
    </message>
    <message>
        <source>&lt;table align=&quot;center&quot; border=&quot;0&quot; cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;Low&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td nowrap=&quot;nowrap&quot;&gt;Lowered&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;Optimal&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;Increased&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;High&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</source>
        <translation>&lt;table align=&quot;center&quot; border=&quot;0&quot; cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;منخفضة&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td nowrap=&quot;nowrap&quot;&gt;منخفضة نسبياً&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;مثالية&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;مرتفعة نسبياً&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;مرتفعة&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>الوصف</translation>
    </message>
</context>
<context>
    <name>EnvironmentCloudWidget</name>
    <message>
        <source>Deviation</source>
        <translation>الانحراف</translation>
    </message>
    <message>
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <source>r.u.</source>
        <translation>وحدة نسبية</translation>
    </message>
    <message>
        <source>10E-2 J</source>
        <translation type="vanished">10E-2 جول</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>المساحة</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>الشدة</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>الطاقة</translation>
    </message>
</context>
<context>
    <name>ExpLastModel</name>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Created (length)</source>
        <translation>تاريخ الإنشاء (المدة)</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>تاريخ الإنشاء</translation>
    </message>
</context>
<context>
    <name>ExpLastWidget</name>
    <message>
        <source>Last scans</source>
        <translation>آخر عمليات المسح</translation>
    </message>
</context>
<context>
    <name>ExpListContainer</name>
    <message>
        <source>Experiments</source>
        <translation>القياسات</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>مقارنة</translation>
    </message>
    <message>
        <source>Send...</source>
        <translation>إرسال...</translation>
    </message>
    <message>
        <source>Send to user</source>
        <translation>إرسال إلى مستخدم</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>تصفية</translation>
    </message>
    <message>
        <source>Filter by date</source>
        <translation>تصفية حسب التاريخ</translation>
    </message>
    <message>
        <source>Filter by type</source>
        <translation>تصفية حسب النوع</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>قص</translation>
    </message>
    <message>
        <source>Cut to paste in other card</source>
        <translation>قص للصق في بطاقة أخرى</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>لصق</translation>
    </message>
    <message>
        <source>Paste experiment</source>
        <translation>لصق القياس</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>علامة</translation>
    </message>
    <message>
        <source>Type to search...</source>
        <translation>اكتب للبحث...</translation>
    </message>
    <message>
        <source>Add a note</source>
        <translation>إضافة ملاحظة</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>حفظ التغييرات</translation>
    </message>
    <message>
        <source>Type to enter text...</source>
        <translation>اكتب لإدخال النص...</translation>
    </message>
    <message>
        <source>All</source>
        <translation>الكل</translation>
    </message>
    <message>
        <source>No label</source>
        <translation>بلا علامة</translation>
    </message>
    <message>
        <source>Empty label</source>
        <translation>علامة فارغة</translation>
    </message>
    <message>
        <source>Edit labels...</source>
        <translation>تحرير العلامات...</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>سؤال</translation>
    </message>
    <message>
        <source>Delete experiment?</source>
        <translation>هل تريد حذف القياس؟</translation>
    </message>
    <message>
        <source>Please enter LOGIN of the %1 user whom to send experiment to.</source>
        <translation>يرجى إدخال اسم المستخدم لمستخدم %1 الذي سيُرسل إليه القياس.</translation>
    </message>
    <message>
        <source>Error sending experiment.</source>
        <translation>خطأ في إرسال القياس.</translation>
    </message>
    <message>
        <source> Invalid login.</source>
        <translation> اسم مستخدم غير صالح.</translation>
    </message>
    <message>
        <source> Experiment already sent.</source>
        <translation> تم إرسال القياس بالفعل.</translation>
    </message>
    <message>
        <source>Experiment has been sent.</source>
        <translation>تم إرسال القياس.</translation>
    </message>
    <message>
        <source>The note of the session of %1 is not saved.
Do you want to save it?</source>
        <translation>ملاحظة القياس بتاريخ %1 لم تُحفظ.
هل تريد حفظها؟</translation>
    </message>
    <message>
        <source>Can&apos;t save the note of the session of %1: %2</source>
        <translation>يتعذر حفظ ملاحظة القياس بتاريخ %1: %2</translation>
    </message>
</context>
<context>
    <name>ExpListModel</name>
    <message>
        <source>Created (length)</source>
        <translation>تاريخ الإنشاء (المدة)</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>تاريخ الإنشاء</translation>
    </message>
</context>
<context>
    <name>ExpListView</name>
    <message>
        <source>Loading...</source>
        <translation>جارٍ التحميل...</translation>
    </message>
    <message>
        <source>Error loading experiment file.</source>
        <translation>خطأ في تحميل ملف القياس.</translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation>فشل التنزيل: %1</translation>
    </message>
    <message>
        <source>the document did not arrive complete</source>
        <translation>لم يصل المستند كاملاً</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>خطأ</translation>
    </message>
</context>
<context>
    <name>ExpListWidget</name>
    <message>
        <source>Energy scans</source>
        <translation>عمليات مسح الطاقة</translation>
    </message>
</context>
<context>
    <name>ExpRecvModel</name>
    <message>
        <source>From user</source>
        <translation>من المستخدم</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Created (length)</source>
        <translation>تاريخ الإنشاء (المدة)</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>تاريخ الإنشاء</translation>
    </message>
</context>
<context>
    <name>ExpRecvWidget</name>
    <message>
        <source>Received scans</source>
        <translation>عمليات المسح المستلمة</translation>
    </message>
</context>
<context>
    <name>ExpTypesModel</name>
    <message>
        <source>Full Scan</source>
        <translation>مسح كامل</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>اختبار الإجهاد</translation>
    </message>
    <message>
        <source>One Finger Scan</source>
        <translation>مسح إصبع واحد</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>البيئة</translation>
    </message>
    <message>
        <source>Before-After</source>
        <translation>قبل وبعد</translation>
    </message>
    <message>
        <source>Meditation Scan</source>
        <translation>مسح التأمل</translation>
    </message>
</context>
<context>
    <name>ExperimentPropertyModel</name>
    <message>
        <source>Invalid return value.</source>
        <translation>قيمة مرجعة غير صالحة.</translation>
    </message>
</context>
<context>
    <name>ExperimentTempFile</name>
    <message>
        <source>The environment series of %1 started %2 was not uploaded: %3 It is kept and sent again at the next start.</source>
        <translation>لم تُرفع سلسلة البيئة الخاصة بـ %1 التي بدأت في %2: %3 تم الاحتفاظ بها وستُرسل مرة أخرى عند التشغيل التالي.</translation>
    </message>
    <message>
        <source>Its session type %1 is unknown.</source>
        <translation>نوع الجلسة %1 غير معروف.</translation>
    </message>
    <message>
        <source>The environment series of %1 started %2 was recorded under the login %3. It is kept and uploaded when %3 logs in.</source>
        <translation>سُجّلت السلسلة البيئية لـ %1 التي بدأت في %2 باسم تسجيل الدخول %3. يتم الاحتفاظ بها ورفعها عندما يسجّل %3 الدخول.</translation>
    </message>
</context>
<context>
    <name>ExportFingerParamsDialog</name>
    <message>
        <source>Export options</source>
        <translation>خيارات التصدير</translation>
    </message>
    <message>
        <source>Sectors</source>
        <translation>القطاعات</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>تحديد الكل</translation>
    </message>
    <message>
        <source>Unselect all</source>
        <translation>إلغاء تحديد الكل</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>المعاملات</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>الصورة كاملة</translation>
    </message>
    <message>
        <source>Please select at least one parameter and sector</source>
        <translation>يرجى اختيار معامل واحد وقطاع واحد على الأقل</translation>
    </message>
</context>
<context>
    <name>ExtTextBrowser</name>
    <message>
        <source>Loading images...</source>
        <translation>جارٍ تحميل الصور...</translation>
    </message>
</context>
<context>
    <name>ExtTextEdit</name>
    <message>
        <source>Resize image...</source>
        <translation>تغيير حجم الصورة...</translation>
    </message>
    <message>
        <source>Copy image to clipboard</source>
        <translation>نسخ الصورة إلى الحافظة</translation>
    </message>
    <message>
        <source>Select an image</source>
        <translation>اختر صورة</translation>
    </message>
    <message>
        <source>JPEG (*.jpg *jpeg)
PNG (*.png)</source>
        <translation>JPEG (*.jpg *jpeg)
PNG (*.png)</translation>
    </message>
    <message>
        <source>Can&apos;t insert %1: it is no picture, and larger than %2 as text.</source>
        <translation>تعذّر إدراج %1: ليس صورة، وحجمه كنص أكبر من %2.</translation>
    </message>
</context>
<context>
    <name>Finger names</name>
    <message>
        <source>Whole image</source>
        <translation>الصورة كاملة</translation>
    </message>
    <message>
        <source>Bladder</source>
        <translation>المثانة</translation>
    </message>
    <message>
        <source>Bladder (W)</source>
        <translation>المثانة (W)</translation>
    </message>
    <message>
        <source>Cervical spine</source>
        <translation>العمود الفقري العنقي</translation>
    </message>
    <message>
        <source>Cervical spine (W)</source>
        <translation>العمود الفقري العنقي (W)</translation>
    </message>
    <message>
        <source>Coccyx</source>
        <translation>العصعص</translation>
    </message>
    <message>
        <source>Coccyx (W)</source>
        <translation>العصعص (W)</translation>
    </message>
    <message>
        <source>Colon</source>
        <translation>القولون</translation>
    </message>
    <message>
        <source>Colon (W)</source>
        <translation>القولون (W)</translation>
    </message>
    <message>
        <source>Heart</source>
        <translation>القلب</translation>
    </message>
    <message>
        <source>Heart (W)</source>
        <translation>القلب (W)</translation>
    </message>
    <message>
        <source>Hormonal system</source>
        <translation>الجهاز الهرموني</translation>
    </message>
    <message>
        <source>Hormonal system (W)</source>
        <translation>الجهاز الهرموني (W)</translation>
    </message>
    <message>
        <source>Immune system</source>
        <translation>الجهاز المناعي</translation>
    </message>
    <message>
        <source>Immune system (W)</source>
        <translation>الجهاز المناعي (W)</translation>
    </message>
    <message>
        <source>Jaw</source>
        <translation>الفك</translation>
    </message>
    <message>
        <source>Jaw (W)</source>
        <translation>الفك (W)</translation>
    </message>
    <message>
        <source>Kidney</source>
        <translation>الكلية</translation>
    </message>
    <message>
        <source>Kidney (W)</source>
        <translation>الكلية (W)</translation>
    </message>
    <message>
        <source>Liver</source>
        <translation>الكبد</translation>
    </message>
    <message>
        <source>Liver (W)</source>
        <translation>الكبد (W)</translation>
    </message>
    <message>
        <source>Lumbar spine</source>
        <translation>العمود الفقري القطني</translation>
    </message>
    <message>
        <source>Lumbar spine (W)</source>
        <translation>العمود الفقري القطني (W)</translation>
    </message>
    <message>
        <source>Lungs</source>
        <translation>الرئتان</translation>
    </message>
    <message>
        <source>Lungs (W)</source>
        <translation>الرئتان (W)</translation>
    </message>
    <message>
        <source>Nervous system</source>
        <translation>الجهاز العصبي</translation>
    </message>
    <message>
        <source>Nervous system (W)</source>
        <translation>الجهاز العصبي (W)</translation>
    </message>
    <message>
        <source>Sacrum</source>
        <translation>العجز</translation>
    </message>
    <message>
        <source>Sacrum (W)</source>
        <translation>العجز (W)</translation>
    </message>
    <message>
        <source>Stomach</source>
        <translation>المعدة</translation>
    </message>
    <message>
        <source>Stomach (W)</source>
        <translation>المعدة (W)</translation>
    </message>
    <message>
        <source>Thoracic spine</source>
        <translation>العمود الفقري الصدري</translation>
    </message>
    <message>
        <source>Thoracic spine (W)</source>
        <translation>العمود الفقري الصدري (W)</translation>
    </message>
</context>
<context>
    <name>FingerPanel</name>
    <message>
        <source>Edit image</source>
        <translation>تحرير الصورة</translation>
    </message>
    <message>
        <source>Remove finger image</source>
        <translation>إزالة صورة الإصبع</translation>
    </message>
</context>
<context>
    <name>FingerParam</name>
    <message>
        <source>Sector</source>
        <translation>القطاع</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Finger</source>
        <translation>الإصبع</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>المساحة</translation>
    </message>
    <message>
        <source>Area (C)</source>
        <translation>المساحة (م)</translation>
    </message>
    <message>
        <source>Inner area</source>
        <translation>المساحة الداخلية</translation>
    </message>
    <message>
        <source>Inner noise</source>
        <translation>الضوضاء الداخلية</translation>
    </message>
    <message>
        <source>Inner noise (%)</source>
        <translation>الضوضاء الداخلية (%)</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>الشدة</translation>
    </message>
    <message>
        <source>Norm area</source>
        <translation>المساحة المعيارية</translation>
    </message>
    <message>
        <source>EC</source>
        <translation>م.إ</translation>
    </message>
    <message>
        <source>FC</source>
        <translation>م.ش</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>طول المحيط الداخلي</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>طول المحيط الخارجي</translation>
    </message>
    <message>
        <source>Outer contour area</source>
        <translation>مساحة المحيط الخارجي</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>نصف قطر المحيط الداخلي</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>نصف قطر المحيط الخارجي</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>الطاقة</translation>
    </message>
    <message>
        <source>Energy (C)</source>
        <translation>الطاقة (م)</translation>
    </message>
    <message>
        <source>Noise level</source>
        <translation>مستوى الضوضاء</translation>
    </message>
</context>
<context>
    <name>FingerSector</name>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Start angle</source>
        <translation>زاوية البداية</translation>
    </message>
    <message>
        <source>End angle</source>
        <translation>زاوية النهاية</translation>
    </message>
    <message>
        <source>Area (C)</source>
        <translation>المساحة (م)</translation>
    </message>
    <message>
        <source>Start contour index</source>
        <translation>مؤشر بداية المحيط</translation>
    </message>
    <message>
        <source>End contour index</source>
        <translation>مؤشر نهاية المحيط</translation>
    </message>
</context>
<context>
    <name>FingerType</name>
    <message>
        <source>Right thumb</source>
        <translation>الإبهام الأيمن</translation>
    </message>
    <message>
        <source>Right fore</source>
        <translation>السبابة اليمنى</translation>
    </message>
    <message>
        <source>Right middle</source>
        <translation>الوسطى اليمنى</translation>
    </message>
    <message>
        <source>Right ring</source>
        <translation>البنصر الأيمن</translation>
    </message>
    <message>
        <source>Right little</source>
        <translation>الخنصر الأيمن</translation>
    </message>
    <message>
        <source>Left thumb</source>
        <translation>الإبهام الأيسر</translation>
    </message>
    <message>
        <source>Left fore</source>
        <translation>السبابة اليسرى</translation>
    </message>
    <message>
        <source>Left middle</source>
        <translation>الوسطى اليسرى</translation>
    </message>
    <message>
        <source>Left ring</source>
        <translation>البنصر الأيسر</translation>
    </message>
    <message>
        <source>Left little</source>
        <translation>الخنصر الأيسر</translation>
    </message>
    <message>
        <source>Right thumb finger</source>
        <translation>إصبع الإبهام الأيمن</translation>
    </message>
    <message>
        <source>Right fore finger</source>
        <translation>إصبع السبابة الأيمن</translation>
    </message>
    <message>
        <source>Right middle finger</source>
        <translation>الإصبع الأوسط الأيمن</translation>
    </message>
    <message>
        <source>Right ring finger</source>
        <translation>إصبع البنصر الأيمن</translation>
    </message>
    <message>
        <source>Right little finger</source>
        <translation>إصبع الخنصر الأيمن</translation>
    </message>
    <message>
        <source>Left thumb finger</source>
        <translation>إصبع الإبهام الأيسر</translation>
    </message>
    <message>
        <source>Left fore finger</source>
        <translation>إصبع السبابة الأيسر</translation>
    </message>
    <message>
        <source>Left middle finger</source>
        <translation>الإصبع الأوسط الأيسر</translation>
    </message>
    <message>
        <source>Left ring finger</source>
        <translation>إصبع البنصر الأيسر</translation>
    </message>
    <message>
        <source>Left little finger</source>
        <translation>إصبع الخنصر الأيسر</translation>
    </message>
</context>
<context>
    <name>FingersGridWidget</name>
    <message>
        <source>No image</source>
        <translation>لا توجد صورة</translation>
    </message>
</context>
<context>
    <name>FrameReadoutView</name>
    <message>
        <source>Device not connected</source>
        <translation>الجهاز غير متصل</translation>
    </message>
    <message>
        <source>No</source>
        <extracomment>Value of the intensity and pixel count while no histogram level is selected: none</extracomment>
        <translation>لا يوجد</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>حفظ كصورة</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>ملفات PNG (*.png)</translation>
    </message>
</context>
<context>
    <name>FullReportOptionsDialog</name>
    <message>
        <source>Report options</source>
        <translation>خيارات التقرير</translation>
    </message>
    <message>
        <source>About Glimora</source>
        <translation>حول Glimora</translation>
    </message>
    <message>
        <source>Energy Field</source>
        <translation>حقل الطاقة</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>التحليل</translation>
    </message>
    <message>
        <source>Area diagram</source>
        <translation>مخطط المساحة</translation>
    </message>
    <message>
        <source>Energy diagram</source>
        <translation>مخطط الطاقة</translation>
    </message>
    <message>
        <source>Energy balance</source>
        <translation>توازن الطاقة</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>الشاكرات</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>الوصف</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>الدوشات</translation>
    </message>
    <message>
        <source>Biorhythms</source>
        <translation>الإيقاعات الحيوية</translation>
    </message>
    <message>
        <source>Yin - Yang meridians</source>
        <translation>مسارات الطاقة للين واليانغ</translation>
    </message>
    <message>
        <source>Functional condition of organs and systems</source>
        <translation>الحالة الوظيفية للأعضاء والأجهزة</translation>
    </message>
    <message>
        <source>Conclusions and Recommendations</source>
        <translation>الاستنتاجات والتوصيات</translation>
    </message>
</context>
<context>
    <name>GMDDocument</name>
    <message>
        <source>Can&apos;t open %1: %2</source>
        <translation>يتعذر فتح %1: %2</translation>
    </message>
    <message>
        <source>Can&apos;t read %1: %2</source>
        <translation>تتعذر قراءة %1: %2</translation>
    </message>
    <message>
        <source>Nesting deeper than %1 levels.</source>
        <translation>مستوى التداخل يتجاوز %1.</translation>
    </message>
    <message>
        <source>The top element %1 is a value, not a node.</source>
        <translation>العنصر ذو المستوى الأعلى %1 قيمة وليس عقدة.</translation>
    </message>
</context>
<context>
    <name>GMDDocumentModel</name>
    <message>
        <source>Parameter</source>
        <translation>المعامل</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>القيمة</translation>
    </message>
</context>
<context>
    <name>GrabImagePreviewWidget</name>
    <message>
        <source>Image preview</source>
        <translation>معاينة الصورة</translation>
    </message>
    <message>
        <source>No image</source>
        <translation>لا توجد صورة</translation>
    </message>
</context>
<context>
    <name>GraphsForm</name>
    <message>
        <source>Back</source>
        <translation>رجوع</translation>
    </message>
</context>
<context>
    <name>ImageHistogramWidgetPrivate</name>
    <message>
        <source>Pixel count</source>
        <translation>عدد البكسلات</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>الشدة</translation>
    </message>
</context>
<context>
    <name>InterruptedSessionPrompt</name>
    <message>
        <source>Interrupted session</source>
        <translation>قياس منقطع</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>احتفاظ</translation>
    </message>
    <message>
        <source>The interrupted session of %1 could not be kept: %2. It stays and is offered again at the next start.</source>
        <translation>تعذّر الاحتفاظ بالقياس المنقطع لـ %1: %2. يبقى كما هو ويُعرض مرة أخرى عند التشغيل التالي.</translation>
    </message>
</context>
<context>
    <name>InterruptedSessions</name>
    <message>
        <source>An interrupted environment series of %1 was found (started %2, samples recorded: %3). Keep it as an offline session for a later upload, or discard it?</source>
        <translation>تم العثور على سلسلة بيئية منقطعة لـ %1 (بدأت في %2، القيم المسجّلة: %3). هل تريد الاحتفاظ بها كقياس دون اتصال لرفعه لاحقاً أم تجاهلها؟</translation>
    </message>
    <message>
        <source>An interrupted session of %1 was found (started %2, fingers taken: %3). Keep it as an offline session for a later upload, or discard it?</source>
        <translation>تم العثور على قياس منقطع لـ %1 (بدأ في %2، الأصابع الملتقطة: %3). هل تريد الاحتفاظ به كقياس دون اتصال لرفعه لاحقاً أم تجاهله؟</translation>
    </message>
</context>
<context>
    <name>JSONModel</name>
    <message>
        <source>Invalid return value</source>
        <translation>قيمة مرجعة غير صالحة</translation>
    </message>
</context>
<context>
    <name>JSONTableView</name>
    <message>
        <source>Please wait...</source>
        <translation>يرجى الانتظار...</translation>
    </message>
</context>
<context>
    <name>JSONTableWidget</name>
    <message>
        <source>Previous</source>
        <translation>السابق</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>التالي</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>تحديث</translation>
    </message>
</context>
<context>
    <name>LabelJSONModel</name>
    <message>
        <source>Color</source>
        <translation>اللون</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
</context>
<context>
    <name>LabelsDialog</name>
    <message>
        <source>Labels [*]</source>
        <translation>العلامات [*]</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>الوقت</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>النص</translation>
    </message>
    <message>
        <source>Add labels</source>
        <translation>إضافة علامات</translation>
    </message>
    <message>
        <source>Add label</source>
        <translation>إضافة علامة</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>تحرير</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Go to</source>
        <translation>انتقال إلى</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>علامة</translation>
    </message>
    <message>
        <source>Please enter label</source>
        <translation>يرجى إدخال العلامة</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>سؤال</translation>
    </message>
    <message>
        <source>Delete label ?</source>
        <translation>هل تريد حذف العلامة؟</translation>
    </message>
    <message>
        <source>The series is shorter than the interval: no label was added.</source>
        <translation>السلسلة أقصر من الفاصل الزمني: لم تتم إضافة أي علامة.</translation>
    </message>
</context>
<context>
    <name>LabelsIntervalDialog</name>
    <message>
        <source>Labels interval</source>
        <translation>الفاصل الزمني للعلامات</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>الفاصل الزمني</translation>
    </message>
    <message>
        <source> minutes</source>
        <translation> دقيقة</translation>
    </message>
    <message>
        <source>Suffix</source>
        <translation>اللاحقة</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>علامة</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>Langname</source>
        <translation>العربية</translation>
    </message>
</context>
<context>
    <name>LegendWidget</name>
    <message>
        <source>Legend</source>
        <translation>وسيلة الإيضاح</translation>
    </message>
</context>
<context>
    <name>LinePlotWidgetPrivate</name>
    <message>
        <source>Min</source>
        <translation>الأدنى</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>الأقصى</translation>
    </message>
    <message>
        <source>Mid</source>
        <translation>الأوسط</translation>
    </message>
</context>
<context>
    <name>LoginDialog</name>
    <message>
        <source>Login</source>
        <translation type="vanished">تسجيل الدخول</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>كلمة المرور</translation>
    </message>
    <message>
        <source>Remember me</source>
        <translation>تذكرني</translation>
    </message>
    <message>
        <source>Don&apos;t need to connect?</source>
        <translation>لا تحتاج إلى الاتصال؟</translation>
    </message>
    <message>
        <source>Work offline</source>
        <translation>العمل دون اتصال</translation>
    </message>
    <message>
        <source>Delete my account</source>
        <translation>حذف حسابي</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Forgot password?</source>
        <translation>هل نسيت كلمة المرور؟</translation>
    </message>
    <message>
        <source>Please enter password</source>
        <translation>يرجى إدخال كلمة المرور</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Login</source>
        <comment>caption of the user name field</comment>
        <extracomment>The name the user logs in with (a noun, not the action)</extracomment>
        <translation>اسم المستخدم</translation>
    </message>
    <message>
        <source>Login</source>
        <comment>button</comment>
        <extracomment>Button that logs the user in (the action)</extracomment>
        <translation>تسجيل الدخول</translation>
    </message>
</context>
<context>
    <name>LoginManager</name>
    <message>
        <source>You are using old version of %1 software. Please update your %1.</source>
        <translation>أنت تستخدم إصداراً قديماً من برنامج %1. يرجى تحديث %1.</translation>
    </message>
    <message>
        <source>The service refused the login (error %1).</source>
        <translation>رفضت الخدمة تسجيل الدخول (الخطأ %1).</translation>
    </message>
    <message>
        <source>Can&apos;t init data source: the service address &quot;%1&quot; is not valid (setting %2).</source>
        <translation>تتعذر تهيئة مصدر البيانات: عنوان الخدمة «%1» غير صالح (الإعداد %2).</translation>
    </message>
    <message>
        <source>The login was cancelled.</source>
        <translation>تم إلغاء تسجيل الدخول.</translation>
    </message>
    <message>
        <source>The service did not answer in time. Please try again later.</source>
        <translation>لم تستجب الخدمة في الوقت المحدد. يرجى المحاولة لاحقاً.</translation>
    </message>
</context>
<context>
    <name>LonePlotScaleDialog</name>
    <message>
        <source>Y Axis</source>
        <translation>المحور Y</translation>
    </message>
    <message>
        <source>Manual scale</source>
        <translation>مقياس يدوي</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>الحد الأدنى</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>الحد الأقصى</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Log out</source>
        <translation>تسجيل الخروج</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="vanished">خروج</translation>
    </message>
    <message>
        <source>File</source>
        <translation type="vanished">ملف</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>فتح</translation>
    </message>
    <message>
        <source>Can&apos;t open %1: %2</source>
        <translation type="vanished">يتعذر فتح %1: %2</translation>
    </message>
    <message>
        <source>Full Scan</source>
        <translation>مسح كامل</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>البيئة</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>استيراد</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>اختبار الإجهاد</translation>
    </message>
    <message>
        <source>My Account</source>
        <translation>حسابي</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>فتح ملف</translation>
    </message>
    <message>
        <source>Save debug information...</source>
        <translation>حفظ معلومات التصحيح...</translation>
    </message>
    <message>
        <source>One Finger</source>
        <translation>إصبع واحد</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>قاعدة البيانات</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>الأخيرة</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>مقارنة</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>المستلمة</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>رفع</translation>
    </message>
    <message>
        <source>Upload offline experiments</source>
        <translation>رفع القياسات دون اتصال</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>المعايرة</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>الفيديو</translation>
    </message>
    <message>
        <source>Recorded videos</source>
        <translation>مقاطع الفيديو المسجلة</translation>
    </message>
    <message>
        <source>Tracker</source>
        <translation>المتتبع</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>تعليمات</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>الحساب</translation>
    </message>
    <message>
        <source>View debug information...</source>
        <translation>عرض معلومات التصحيح...</translation>
    </message>
    <message>
        <source>Tune device</source>
        <translation>ضبط الجهاز</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>الإعدادات...</translation>
    </message>
    <message>
        <source>Please stop the experiment.</source>
        <translation>يرجى إيقاف القياس.</translation>
    </message>
    <message>
        <source>Can&apos;t close while uploading.</source>
        <translation>لا يمكن الإغلاق أثناء الرفع.</translation>
    </message>
    <message>
        <source>Open File...</source>
        <translation>فتح ملف...</translation>
    </message>
    <message>
        <source>%1 files (*.gmd);;All Files (*)</source>
        <translation>ملفات %1 (*.gmd);;جميع الملفات (*)</translation>
    </message>
    <message>
        <source>Save debug information</source>
        <translation>حفظ معلومات التصحيح</translation>
    </message>
    <message>
        <source>Zip files (*.zip)</source>
        <translation>ملفات ZIP (*.zip)</translation>
    </message>
    <message>
        <source>Saving debug information</source>
        <translation>جارٍ حفظ معلومات التصحيح</translation>
    </message>
    <message>
        <source>Please be patient. This may take a few moments.</source>
        <translation>يرجى الانتظار. قد يستغرق ذلك بضع لحظات.</translation>
    </message>
    <message>
        <source>Can&apos;t write the debug information to %1.</source>
        <translation>تتعذر كتابة معلومات التصحيح إلى %1.</translation>
    </message>
    <message>
        <source>Please enter password</source>
        <translation>يرجى إدخال كلمة المرور</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>تحديث البرنامج</translation>
    </message>
    <message>
        <source>New version of %1 is available (&lt;b&gt;%2&lt;/b&gt;). Would you like to download and install now?</source>
        <translation>يتوفر إصدار جديد من %1 (&lt;b&gt;%2&lt;/b&gt;). هل تريد تنزيله وتثبيته الآن؟</translation>
    </message>
    <message>
        <source>The update program could not be started. %1 goes on with this version.</source>
        <translation>تعذر تشغيل برنامج التحديث. سيواصل %1 العمل بهذا الإصدار.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>تحذير</translation>
    </message>
    <message>
        <source>Can&apos;t open %1</source>
        <translation>يتعذر فتح %1</translation>
    </message>
    <message>
        <source>The debug information was saved to %1.</source>
        <translation>حُفظت معلومات التصحيح في %1.</translation>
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
        <translation>حفظ كصورة</translation>
    </message>
    <message>
        <source>Edit labels</source>
        <translation>تحرير العلامات</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>قص</translation>
    </message>
    <message>
        <source>Print all</source>
        <translation>طباعة الكل</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>تكبير</translation>
    </message>
    <message>
        <source>Increase X scale</source>
        <translation>تكبير مقياس X</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>تصغير</translation>
    </message>
    <message>
        <source>Decrease X scale</source>
        <translation>تصغير مقياس X</translation>
    </message>
    <message>
        <source>To begin</source>
        <translation>إلى البداية</translation>
    </message>
    <message>
        <source>To end</source>
        <translation>إلى النهاية</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>السابق</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>التالي</translation>
    </message>
    <message>
        <source>Save to CSV</source>
        <translation>حفظ بصيغة CSV</translation>
    </message>
    <message>
        <source>Save selected</source>
        <translation>حفظ المحدد</translation>
    </message>
    <message>
        <source>Save selected to new file</source>
        <translation>حفظ المحدد في ملف جديد</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>تراجع</translation>
    </message>
    <message>
        <source>Increase Y scale</source>
        <translation>تكبير مقياس Y</translation>
    </message>
    <message>
        <source>Decrease Y scale</source>
        <translation>تصغير مقياس Y</translation>
    </message>
    <message>
        <source>Print selected</source>
        <translation>طباعة المحدد</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>الإحصاءات</translation>
    </message>
</context>
<context>
    <name>MonStatwindow</name>
    <message>
        <source>Statistics</source>
        <translation>الإحصاءات</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>شريط الأدوات</translation>
    </message>
    <message>
        <source>Put labels at the beginning and at the end of the areas of influence and background areas. As a result of calculation statistical difference between mentioned areas will be evaluated. Use right mouse button to add label.</source>
        <translation>ضع علامات عند بداية مناطق التأثير ونهايتها وعند بداية مناطق الخلفية ونهايتها. ونتيجة للحساب سيُقيَّم الفرق الإحصائي بين هذه المناطق. استخدم زر الماوس الأيمن لإضافة علامة.</translation>
    </message>
    <message>
        <source>Edit labels</source>
        <translation>تحرير العلامات</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>تكبير</translation>
    </message>
    <message>
        <source>Increase X scale</source>
        <translation>تكبير مقياس X</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>تصغير</translation>
    </message>
    <message>
        <source>Decrease X scale</source>
        <translation>تصغير مقياس X</translation>
    </message>
    <message>
        <source>To begin</source>
        <translation>إلى البداية</translation>
    </message>
    <message>
        <source>To end</source>
        <translation>إلى النهاية</translation>
    </message>
    <message>
        <source>End</source>
        <translation>النهاية</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>السابق</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>التالي</translation>
    </message>
    <message>
        <source>Increase Y scale</source>
        <translation>تكبير مقياس Y</translation>
    </message>
    <message>
        <source>Decrease Y scale</source>
        <translation>تصغير مقياس Y</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>حساب</translation>
    </message>
    <message>
        <source>View</source>
        <translation>عرض</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>علامة</translation>
    </message>
    <message>
        <source>Please enter label</source>
        <translation>يرجى إدخال العلامة</translation>
    </message>
    <message>
        <source>Hypoactive / geopatogenic stress</source>
        <translation>ناقص النشاط / إجهاد جيوباثوجيني</translation>
    </message>
    <message>
        <source>No use</source>
        <extracomment>In the column Use: an environment that should not be used</extracomment>
        <translation>عدم الاستخدام</translation>
    </message>
    <message>
        <source>Slows down drastically, sucks the energy</source>
        <translation>يبطئ بشدة، يستنزف الطاقة</translation>
    </message>
    <message>
        <source>Low activity</source>
        <translation>نشاط منخفض</translation>
    </message>
    <message>
        <source>Meditation</source>
        <translation>التأمل</translation>
    </message>
    <message>
        <source>Slowing down the metabolism, calming down</source>
        <translation>إبطاء الأيض، التهدئة</translation>
    </message>
    <message>
        <source>Normal activity</source>
        <translation>نشاط طبيعي</translation>
    </message>
    <message>
        <source>Sleep, restoring the energy, leisure</source>
        <translation>النوم، استعادة الطاقة، الراحة</translation>
    </message>
    <message>
        <source>Maintaining normal functional activity</source>
        <translation>الحفاظ على النشاط الوظيفي الطبيعي</translation>
    </message>
    <message>
        <source>High activity</source>
        <translation>نشاط مرتفع</translation>
    </message>
    <message>
        <source>Work, sport activities</source>
        <translation>العمل، الأنشطة الرياضية</translation>
    </message>
    <message>
        <source>Activation of metabolism</source>
        <translation>تنشيط الأيض</translation>
    </message>
    <message>
        <source>Hyperactive</source>
        <translation>مفرط النشاط</translation>
    </message>
    <message>
        <source>Hyperactivation, fast exhaustion</source>
        <translation>فرط التنشيط، إنهاك سريع</translation>
    </message>
    <message>
        <source>Abnormal</source>
        <translation>غير طبيعي</translation>
    </message>
    <message>
        <source>Chaotic changes of stress level</source>
        <translation>تغيرات عشوائية في مستوى الإجهاد</translation>
    </message>
    <message>
        <source>Begin</source>
        <translation>البداية</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Number of points</source>
        <translation>عدد النقاط</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>المدة</translation>
    </message>
    <message>
        <source>Deviation S</source>
        <translation>الانحراف S</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>القيمة</translation>
    </message>
    <message>
        <source>Student&apos;s t-test</source>
        <translation>اختبار t لستودنت</translation>
    </message>
    <message>
        <source>Mann-Whitney U-test</source>
        <translation>اختبار مان-ويتني U</translation>
    </message>
    <message>
        <source>Activity Level of Environment</source>
        <translation>مستوى نشاط البيئة</translation>
    </message>
    <message>
        <source>rel. units</source>
        <translation>وحدة نسبية</translation>
    </message>
    <message>
        <source>Type of the environment</source>
        <translation>نوع البيئة</translation>
    </message>
    <message>
        <source>Use</source>
        <extracomment>Heads the column of what an environment is good for (a noun)</extracomment>
        <translation>الاستخدام</translation>
    </message>
    <message>
        <source>Influence on a person</source>
        <translation>التأثير في الشخص</translation>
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
        <translation>حفظ كصورة</translation>
    </message>
    <message>
        <source>Edit labels</source>
        <translation>تحرير العلامات</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>قص</translation>
    </message>
    <message>
        <source>Print all</source>
        <translation>طباعة الكل</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>تكبير</translation>
    </message>
    <message>
        <source>Increase X scale</source>
        <translation>تكبير مقياس X</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>تصغير</translation>
    </message>
    <message>
        <source>Decrease X scale</source>
        <translation>تصغير مقياس X</translation>
    </message>
    <message>
        <source>To begin</source>
        <translation>إلى البداية</translation>
    </message>
    <message>
        <source>To end</source>
        <translation>إلى النهاية</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>السابق</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>التالي</translation>
    </message>
    <message>
        <source>Save to CSV</source>
        <translation>حفظ بصيغة CSV</translation>
    </message>
    <message>
        <source>Save selected</source>
        <translation>حفظ المحدد</translation>
    </message>
    <message>
        <source>Save selected to new file</source>
        <translation>حفظ المحدد في ملف جديد</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>تراجع</translation>
    </message>
    <message>
        <source>Increase Y scale</source>
        <translation>تكبير مقياس Y</translation>
    </message>
    <message>
        <source>Decrease Y scale</source>
        <translation>تصغير مقياس Y</translation>
    </message>
    <message>
        <source>Print selected</source>
        <translation>طباعة المحدد</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>الإحصاءات</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>التحليل</translation>
    </message>
    <message>
        <source>Cloud</source>
        <translation>السحابة</translation>
    </message>
    <message>
        <source>Play video</source>
        <translation>تشغيل الفيديو</translation>
    </message>
</context>
<context>
    <name>MonthNames</name>
    <message>
        <source>Jan</source>
        <translation>يناير</translation>
    </message>
    <message>
        <source>Feb</source>
        <translation>فبراير</translation>
    </message>
    <message>
        <source>Mar</source>
        <translation>مارس</translation>
    </message>
    <message>
        <source>Apr</source>
        <translation>أبريل</translation>
    </message>
    <message>
        <source>May</source>
        <translation>مايو</translation>
    </message>
    <message>
        <source>Jun</source>
        <translation>يونيو</translation>
    </message>
    <message>
        <source>Jul</source>
        <translation>يوليو</translation>
    </message>
    <message>
        <source>Aug</source>
        <translation>أغسطس</translation>
    </message>
    <message>
        <source>Sep</source>
        <translation>سبتمبر</translation>
    </message>
    <message>
        <source>Oct</source>
        <translation>أكتوبر</translation>
    </message>
    <message>
        <source>Nov</source>
        <translation>نوفمبر</translation>
    </message>
    <message>
        <source>Dec</source>
        <translation>ديسمبر</translation>
    </message>
</context>
<context>
    <name>MultiPlotWidget</name>
    <message>
        <source>Area</source>
        <translation>المساحة</translation>
    </message>
    <message>
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>الشدة</translation>
    </message>
    <message>
        <source>r.u.</source>
        <translation>وحدة نسبية</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>الطاقة</translation>
    </message>
    <message>
        <source>10E-2 J</source>
        <translation type="vanished">10E-2 جول</translation>
    </message>
    <message>
        <source>Area deviation</source>
        <translation>انحراف المساحة</translation>
    </message>
    <message>
        <source>Entropy</source>
        <translation>الإنتروبيا</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Mid area</source>
        <translation>المساحة الوسطى</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>الوقت</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>علامة</translation>
    </message>
</context>
<context>
    <name>NeuroReport</name>
    <message>
        <source>The level of psychodynamics</source>
        <translation>مستوى الديناميكا النفسية</translation>
    </message>
    <message>
        <source>Neurodynamic characteristics</source>
        <translation>الخصائص الديناميكية العصبية</translation>
    </message>
    <message>
        <source>Dominance of arousal processes</source>
        <translation>هيمنة عمليات الاستثارة</translation>
    </message>
    <message>
        <source>Dominance of inhibition processes</source>
        <translation>هيمنة عمليات التثبيط</translation>
    </message>
    <message>
        <source>Stable psychodynamics. The nervous system is strong: the state is harmonious and steady, and most likely the person is content with life.&lt;br&gt;- Attention rests on one task and one goal.</source>
        <translation>ديناميكا نفسية مستقرة. الجهاز العصبي قوي: الحالة متناغمة وثابتة، ومن المرجح أن الشخص راضٍ عن حياته.&lt;br&gt;- ينصب الانتباه على مهمة واحدة وهدف واحد.</translation>
    </message>
    <message>
        <source>Mobile psychodynamics. The person is busy with several tasks at once that cost energy, with too many of them, or with a few significant tasks that pull attention in different directions.&lt;br&gt;- Mental or physical fatigue may also keep the person from concentrating for long.</source>
        <translation>ديناميكا نفسية متقلبة. الشخص منشغل بعدة مهام في وقت واحد تستهلك طاقته، أو بعدد كبير جداً منها، أو ببضع مهام مهمة تشد انتباهه في اتجاهات مختلفة.&lt;br&gt;- قد يمنعه التعب الذهني أو الجسدي أيضاً من التركيز لفترة طويلة.</translation>
    </message>
    <message>
        <source>Unstable psychodynamics. Lability is high and the nervous system is weak: the person is very nervous, goals and thoughts jump from one to another.&lt;br&gt;- Anxiety is high; deconcentration or panic is possible.</source>
        <translation>ديناميكا نفسية غير مستقرة. التقلب مرتفع والجهاز العصبي ضعيف: الشخص متوتر جداً، وتتنقل أهدافه وأفكاره من واحد إلى آخر.&lt;br&gt;- القلق مرتفع؛ ومن الممكن حدوث تشتت في التركيز أو ذعر.</translation>
    </message>
    <message>
        <source>The level of self-actualization of the individual.</source>
        <translation>مستوى تحقيق الفرد لذاته.</translation>
    </message>
    <message>
        <source>Stability of social self-perception, the comfort of the social environment.</source>
        <translation>استقرار الإدراك الاجتماعي للذات، وراحة البيئة الاجتماعية.</translation>
    </message>
    <message>
        <source>Situational control.</source>
        <translation>السيطرة على المواقف.</translation>
    </message>
    <message>
        <source>Emotional lability.</source>
        <translation>تقلب عاطفي.</translation>
    </message>
    <message>
        <source>Communication readiness.</source>
        <translation>الاستعداد للتواصل.</translation>
    </message>
    <message>
        <source>Conscious-subconscious balance.</source>
        <translation>التوازن بين الوعي واللاوعي.</translation>
    </message>
    <message>
        <source>The level of intellectual concentration.</source>
        <translation>مستوى التركيز الفكري.</translation>
    </message>
    <message>
        <source>A confident person with a definite goal.</source>
        <translation>شخص واثق من نفسه وله هدف محدد.</translation>
    </message>
    <message>
        <source>A need to show or prove oneself to too many people or in too many things.</source>
        <translation>حاجة إلى إظهار الذات أو إثباتها أمام عدد كبير جداً من الناس أو في أمور كثيرة جداً.</translation>
    </message>
    <message>
        <source>Very insecure: worried about how others see the person, or in a panic over changes in life.</source>
        <translation>انعدام شديد للشعور بالأمان: قلق بشأن نظرة الآخرين إلى الشخص، أو ذعر من التغيرات في الحياة.</translation>
    </message>
    <message>
        <source>Relaxed and trusting; comfortable in the surroundings, with a definite goal.</source>
        <translation>مسترخٍ وواثق؛ مرتاح في محيطه، وله هدف محدد.</translation>
    </message>
    <message>
        <source>Several equally essential tasks keep changing the person&apos;s plans.</source>
        <translation>عدة مهام متساوية الأهمية تغيّر خطط الشخص باستمرار.</translation>
    </message>
    <message>
        <source>Stress from a lost sense of security or from global changes in life.</source>
        <translation>إجهاد بسبب فقدان الشعور بالأمان أو بسبب تغيرات جذرية في الحياة.</translation>
    </message>
    <message>
        <source>At peace: no control is needed, or only the control of one definite situation.</source>
        <translation>في سلام: لا حاجة إلى أي سيطرة، أو فقط إلى السيطرة على موقف محدد واحد.</translation>
    </message>
    <message>
        <source>Too many changes at once, or random events weigh heavily.</source>
        <translation>تغييرات كثيرة جداً في وقت واحد، أو أحداث عشوائية تثقل كاهله.</translation>
    </message>
    <message>
        <source>Panic from an irrational fear or from adverse events beyond control.</source>
        <translation>ذعر ناجم عن خوف غير عقلاني أو عن أحداث سلبية خارجة عن السيطرة.</translation>
    </message>
    <message>
        <source>Satisfied with emotional contact; attention is on definite people.</source>
        <translation>راضٍ عن التواصل العاطفي؛ الانتباه موجّه إلى أشخاص محددين.</translation>
    </message>
    <message>
        <source>A mobile temperament, or several objects of emotion at once.</source>
        <translation>مزاج متقلب، أو عدة موضوعات للعاطفة في وقت واحد.</translation>
    </message>
    <message>
        <source>Severe stress, panic or an unstable psycho-emotional state.</source>
        <translation>إجهاد شديد أو ذعر أو حالة نفسية عاطفية غير مستقرة.</translation>
    </message>
    <message>
        <source>Harmonious: no need to communicate, but no unwillingness either.</source>
        <translation>متناغم: لا حاجة إلى التواصل، ولكن لا نفور منه أيضاً.</translation>
    </message>
    <message>
        <source>A conflict between the need to communicate and not being ready for it.</source>
        <translation>صراع بين الحاجة إلى التواصل وعدم الاستعداد له.</translation>
    </message>
    <message>
        <source>A strong conflict between the need to communicate and not being ready for it, to the point of panic.</source>
        <translation>صراع قوي بين الحاجة إلى التواصل وعدم الاستعداد له، يصل إلى حد الذعر.</translation>
    </message>
    <message>
        <source>Harmony and calm; no decisions that call for intuition.</source>
        <translation>انسجام وهدوء؛ لا قرارات تتطلب الحدس.</translation>
    </message>
    <message>
        <source>Anxiety from a danger that is sensed but cannot be located, or from too many disturbing things.</source>
        <translation>قلق من خطر محسوس لا يمكن تحديد مصدره، أو من كثرة الأمور المزعجة.</translation>
    </message>
    <message>
        <source>Prone to panic attacks; an unstable, anxious state.</source>
        <translation>ميل إلى نوبات الهلع؛ حالة غير مستقرة وقلقة.</translation>
    </message>
    <message>
        <source>Full of strength; intellectual tasks are either absent or clearly defined.</source>
        <translation>مفعم بالقوة؛ المهام الفكرية إما غائبة أو محددة بوضوح.</translation>
    </message>
    <message>
        <source>A mobile nature, or several equally important intellectual tasks.</source>
        <translation>طبيعة متقلبة، أو عدة مهام فكرية متساوية الأهمية.</translation>
    </message>
    <message>
        <source>Deconcentration and absent-mindedness caused by stress, illness or substances.</source>
        <translation>تشتت الانتباه وشرود الذهن بسبب الإجهاد أو المرض أو تعاطي مواد.</translation>
    </message>
    <message>
        <source>Depressed, or so tired that the opinion of others no longer matters.</source>
        <translation>مكتئب، أو متعب إلى حد أن رأي الآخرين لم يعد مهماً.</translation>
    </message>
    <message>
        <source>Exhausted: no strength left to improve comfort or relations.</source>
        <translation>منهك: لم تبقَ قوة لتحسين الراحة أو العلاقات.</translation>
    </message>
    <message>
        <source>Exhausted: situational control is not possible.</source>
        <translation>منهك: السيطرة على المواقف غير ممكنة.</translation>
    </message>
    <message>
        <source>Tired, perhaps depressed; emotions are not shown.</source>
        <translation>متعب، وربما مكتئب؛ لا تظهر المشاعر.</translation>
    </message>
    <message>
        <source>Very tired and not ready to communicate.</source>
        <translation>متعب جداً وغير مستعد للتواصل.</translation>
    </message>
    <message>
        <source>An irrational fear of a definite object, or fixation on a decision taken without data.</source>
        <translation>خوف غير عقلاني من شيء محدد، أو تمسك بقرار اتُّخذ دون بيانات.</translation>
    </message>
    <message>
        <source>Very tired and unable to do intellectual work.</source>
        <translation>متعب جداً وغير قادر على العمل الفكري.</translation>
    </message>
    <message>
        <source>A need to prove something to oneself or to close people.</source>
        <translation>حاجة إلى إثبات شيء للنفس أو للمقربين.</translation>
    </message>
    <message>
        <source>A need for comfort for oneself and loved ones, for solitude or for tactile contact.</source>
        <translation>حاجة إلى الراحة للنفس وللمقربين، أو إلى العزلة، أو إلى التواصل باللمس.</translation>
    </message>
    <message>
        <source>A need to manage and control within the family.</source>
        <translation>حاجة إلى الإدارة والسيطرة داخل الأسرة.</translation>
    </message>
    <message>
        <source>Feelings go out to definite close people.</source>
        <translation>تتجه المشاعر نحو أشخاص مقربين محددين.</translation>
    </message>
    <message>
        <source>A need to communicate only with close people or on a definite subject.</source>
        <translation>حاجة إلى التواصل مع المقربين فقط أو في موضوع محدد.</translation>
    </message>
    <message>
        <source>Anticipating events or deciding under uncertainty in personal matters; intuitively feeling a close person.</source>
        <translation>توقع الأحداث أو اتخاذ القرارات في ظل عدم اليقين في الأمور الشخصية؛ الإحساس الحدسي بشخص مقرب.</translation>
    </message>
    <message>
        <source>Intellectual concentration for personal purposes.</source>
        <translation>تركيز فكري لأغراض شخصية.</translation>
    </message>
    <message>
        <source>A need to show oneself as a specialist or a leader in society.</source>
        <translation>حاجة إلى إظهار الذات كمتخصص أو قائد في المجتمع.</translation>
    </message>
    <message>
        <source>A need for an active, friendly atmosphere outside, or for a change of surroundings.</source>
        <translation>حاجة إلى أجواء نشطة وودية خارج المنزل، أو إلى تغيير المحيط.</translation>
    </message>
    <message>
        <source>A need to manage and control in society.</source>
        <translation>حاجة إلى الإدارة والسيطرة في المجتمع.</translation>
    </message>
    <message>
        <source>Work or a life goal devoted to care and love for people.</source>
        <translation>عمل أو هدف في الحياة مكرّس لرعاية الناس ومحبتهم.</translation>
    </message>
    <message>
        <source>A need to communicate with society.</source>
        <translation>حاجة إلى التواصل مع المجتمع.</translation>
    </message>
    <message>
        <source>Anticipating events or deciding under uncertainty at work or in society.</source>
        <translation>توقع الأحداث أو اتخاذ القرارات في ظل عدم اليقين في العمل أو في المجتمع.</translation>
    </message>
    <message>
        <source>Intellectual concentration for business or socially essential purposes.</source>
        <translation>تركيز فكري لأغراض العمل أو لأغراض ذات أهمية اجتماعية.</translation>
    </message>
    <message>
        <source>Hyperactivity and strong emotional excitement.&lt;br&gt;- Monotonous, concentrated work is not possible now.&lt;br&gt;- Intense physical activity is needed to calm down.</source>
        <translation>فرط نشاط واستثارة عاطفية قوية.&lt;br&gt;- العمل الرتيب الذي يتطلب التركيز غير ممكن حالياً.&lt;br&gt;- يحتاج إلى نشاط بدني مكثف ليهدأ.</translation>
    </message>
    <message>
        <source>Starts acting easily and quickly and suits active tasks.&lt;br&gt;- Concentrated intellectual work needs a calm setting.</source>
        <translation>يبدأ العمل بسهولة وسرعة ويناسب المهام النشطة.&lt;br&gt;- يحتاج العمل الفكري المركّز إلى بيئة هادئة.</translation>
    </message>
    <message>
        <source>A strongly inhibited state: meditation or deep concentration, or severe fatigue.&lt;br&gt;- Fast, active work is not possible now.</source>
        <translation>حالة تثبيط شديد: تأمل أو تركيز عميق، أو إرهاق شديد.&lt;br&gt;- العمل السريع والنشط غير ممكن حالياً.</translation>
    </message>
    <message>
        <source>Inclined to sedentary, concentrated and diligent work.&lt;br&gt;- Works best in silence with few people around.</source>
        <translation>ميل إلى العمل المكتبي المركّز والدؤوب.&lt;br&gt;- يعمل على أفضل وجه في الهدوء مع وجود عدد قليل من الناس حوله.</translation>
    </message>
    <message>
        <source>A balanced state.&lt;br&gt;- Copes with any familiar task, active or concentrated.</source>
        <translation>حالة متوازنة.&lt;br&gt;- يتعامل مع أي مهمة مألوفة، سواء بنشاط أو بتركيز.</translation>
    </message>
</context>
<context>
    <name>NewExpWidget</name>
    <message>
        <source>Experiment</source>
        <translation>القياس</translation>
    </message>
    <message>
        <source>Calibration data doesn&apos;t exist or is obsolete. Please proceed to calibration.</source>
        <translation>بيانات المعايرة غير موجودة أو قديمة. يرجى إجراء المعايرة.</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>البيئة</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>استيراد</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>بدء</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>إيقاف</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>الإعدادات...</translation>
    </message>
    <message>
        <source>Add label</source>
        <translation>إضافة علامة</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>ملء الشاشة</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>&lt;b&gt;Please wait. Background evaluation.&lt;/b&gt;</source>
        <translation>&lt;b&gt;يرجى الانتظار. جارٍ التقييم في الخلفية.&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Full Scan</source>
        <translation>مسح كامل</translation>
    </message>
    <message>
        <source>Fan</source>
        <translation>المروحة</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>مسح</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>يرجى الانتظار...</translation>
    </message>
    <message>
        <source>Auto clean</source>
        <translation>تنظيف تلقائي</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>تنظيف</translation>
    </message>
    <message>
        <source>Ellipse up</source>
        <translation>القطع الناقص لأعلى</translation>
    </message>
    <message>
        <source>Analyze</source>
        <translation>تحليل</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>اختبار الإجهاد</translation>
    </message>
    <message>
        <source>One Finger Scan</source>
        <translation>مسح إصبع واحد</translation>
    </message>
    <message>
        <source>Please select finger to scan</source>
        <translation>يرجى اختيار الإصبع المراد مسحه</translation>
    </message>
    <message>
        <source>Place your finger on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>ضع إصبعك على عدسة الجهاز ثم اضغط مفتاح المسافة أو انقر &lt;b&gt;مسح&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Scan serie</source>
        <translation>مسح سلسلة</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>الصور</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>الفاصل الزمني</translation>
    </message>
    <message>
        <source> seconds</source>
        <translation> ثانية</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>إعادة تعيين</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>المعايرة</translation>
    </message>
    <message>
        <source>Device info</source>
        <translation>معلومات الجهاز</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Insert the metal cylinder to the lens window of the device and click &lt;b&gt;Start&lt;/b&gt;. Before calibration clean glass surfaces with dry cloth.</source>
        <translation>أدخل الأسطوانة المعدنية في نافذة عدسة الجهاز وانقر &lt;b&gt;بدء&lt;/b&gt;. قبل المعايرة، نظّف الأسطح الزجاجية بقطعة قماش جافة.</translation>
    </message>
    <message>
        <source>Image preview</source>
        <translation>معاينة الصورة</translation>
    </message>
    <message>
        <source>Add a note</source>
        <translation>إضافة ملاحظة</translation>
    </message>
    <message>
        <source>Select device</source>
        <translation>اختيار الجهاز</translation>
    </message>
    <message>
        <source>Unable to find your %1 device!</source>
        <translation>تعذر العثور على جهاز %1!</translation>
    </message>
    <message>
        <source>Please connect the device to your computer now.</source>
        <translation>يرجى توصيل الجهاز بالكمبيوتر الآن.</translation>
    </message>
    <message>
        <source>Calibration failed!</source>
        <translation>فشلت المعايرة!</translation>
    </message>
    <message>
        <source>Please check the position of the metal cylinder and both contact ends of the calibration wire and try again. If this message will appear again - please contact your dealer.</source>
        <translation>يرجى التحقق من موضع الأسطوانة المعدنية وطرفي التوصيل لسلك المعايرة والمحاولة مرة أخرى. إذا ظهرت هذه الرسالة مرة أخرى، فيرجى الاتصال بالموزّع.</translation>
    </message>
    <message>
        <source>Please take out the metal cylinder insert, ventilate the area around the glass electrode and put the metal cylinder insert back.</source>
        <translation>يرجى إخراج الأسطوانة المعدنية، وتهوية المنطقة المحيطة بالقطب الزجاجي، ثم إعادة الأسطوانة المعدنية إلى مكانها.</translation>
    </message>
    <message numerus="yes">
        <source>Next cycle will start in %n second(s)</source>
        <translation>
            <numerusform>ستبدأ الدورة التالية خلال %n ثانية</numerusform>
            <numerusform>ستبدأ الدورة التالية خلال %n ثانية</numerusform>
            <numerusform>ستبدأ الدورة التالية خلال %n ثانية</numerusform>
            <numerusform>ستبدأ الدورة التالية خلال %n ثوانٍ</numerusform>
            <numerusform>ستبدأ الدورة التالية خلال %n ثانية</numerusform>
            <numerusform>ستبدأ الدورة التالية خلال %n ثانية</numerusform>
        </translation>
    </message>
    <message>
        <source>Preparing your results</source>
        <translation>جارٍ إعداد النتائج</translation>
    </message>
    <message>
        <source>Please be patient. This may take a few moments.</source>
        <translation>يرجى الانتظار. قد يستغرق ذلك بضع لحظات.</translation>
    </message>
    <message>
        <source>Recalculating fingers</source>
        <translation>جارٍ إعادة حساب الأصابع</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>معايرة</translation>
    </message>
    <message>
        <source>New</source>
        <extracomment>Legend name of the series being measured now (the new data), not the command &quot;New&quot;</extracomment>
        <translation>جديد</translation>
    </message>
    <message>
        <source>View</source>
        <translation>عرض</translation>
    </message>
    <message>
        <source>Place item on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>ضع العنصر على عدسة الجهاز ثم اضغط مفتاح المسافة أو انقر &lt;b&gt;مسح&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Calculation and visualization not available in offline mode. Conduct Corvane scan offline and log into the %1 software to view results.</source>
        <translation>الحساب والعرض المرئي غير متاحين في وضع عدم الاتصال. أجرِ مسح Corvane دون اتصال ثم سجّل الدخول إلى برنامج %1 لعرض النتائج.</translation>
    </message>
    <message>
        <source>Select directory containing finger images</source>
        <translation>اختر المجلد الذي يحتوي على صور الأصابع</translation>
    </message>
    <message>
        <source>Scan complete. Please click &lt;b&gt;Analyze&lt;/b&gt; to submit.</source>
        <translation>اكتمل المسح. يرجى النقر على &lt;b&gt;تحليل&lt;/b&gt; للإرسال.</translation>
    </message>
    <message>
        <source>Please wait %1 seconds...</source>
        <translation>يرجى الانتظار %1 ثانية...</translation>
    </message>
    <message>
        <source>Place your &lt;b&gt;%1&lt;/b&gt; on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>ضع &lt;b&gt;%1&lt;/b&gt; على عدسة الجهاز ثم اضغط مفتاح المسافة أو انقر &lt;b&gt;مسح&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>الصورة</translation>
    </message>
    <message>
        <source>Error calculating data. Please try again.</source>
        <translation>خطأ في حساب البيانات. يرجى المحاولة مرة أخرى.</translation>
    </message>
    <message>
        <source>Stop experiment ?</source>
        <translation>هل تريد إيقاف القياس؟</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>علامة</translation>
    </message>
    <message>
        <source>Please enter label</source>
        <translation>يرجى إدخال العلامة</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>سؤال</translation>
    </message>
    <message>
        <source>Change current finger and recalculate?</source>
        <translation>هل تريد تغيير الإصبع الحالي وإعادة الحساب؟</translation>
    </message>
    <message>
        <source>Remove finger image?</source>
        <translation>هل تريد إزالة صورة الإصبع؟</translation>
    </message>
    <message>
        <source>Fan (%1)</source>
        <translation>المروحة (%1)</translation>
    </message>
    <message>
        <source>No image</source>
        <translation>لا توجد صورة</translation>
    </message>
    <message>
        <source>Calibration complete.</source>
        <translation>اكتملت المعايرة.</translation>
    </message>
    <message>
        <source>The camera emulator cannot be calibrated: its glow does not follow the power. A run only checks its pictures against the calibration values the service gives for it.</source>
        <translation>لا يمكن معايرة محاكي الكاميرا: توهجه لا يتبع القدرة. التشغيل يتحقق فقط من صوره مقابل قيم المعايرة التي تقدمها الخدمة له.</translation>
    </message>
    <message>
        <source>The fingers captured in this session are not saved yet.
Do you want to analyze the session before leaving?</source>
        <translation>الأصابع الملتقطة في هذا القياس لم تُحفظ بعد.
هل تريد تحليل القياس قبل المغادرة؟</translation>
    </message>
    <message>
        <source>The session is not complete yet, so it can&apos;t be analyzed: the fingers captured so far are lost when you leave.
Discard them and leave the session?</source>
        <translation>القياس لم يكتمل بعد، لذا لا يمكن تحليله: ستُفقد الأصابع الملتقطة حتى الآن عند المغادرة.
هل تريد تجاهلها ومغادرة القياس؟</translation>
    </message>
    <message>
        <source>The series is still being recorded and is not saved yet.
Do you want to stop it and save what it recorded?</source>
        <translation>لا تزال السلسلة قيد التسجيل ولم تُحفظ بعد.
هل تريد إيقافها وحفظ ما سجّلته؟</translation>
    </message>
    <message>
        <source>The series is still taking pictures, and they are not saved yet.
Do you want to stop it and keep the pictures taken so far?</source>
        <translation>لا تزال السلسلة تلتقط الصور، ولم تُحفظ بعد.
هل تريد إيقافها والاحتفاظ بالصور الملتقطة حتى الآن؟</translation>
    </message>
    <message>
        <source>The fingers captured in this session are not saved yet.
Do you want to keep the session for a later upload before leaving?</source>
        <translation>الأصابع الملتقطة في هذا القياس لم تُحفظ بعد.
هل تريد الاحتفاظ بالقياس لرفعه لاحقًا قبل المغادرة؟</translation>
    </message>
    <message>
        <source>The session is not complete yet, and the fingers captured so far are not saved.
Do you want to keep them as an offline session for a later upload?</source>
        <translation>القياس لم يكتمل بعد، والأصابع الملتقطة حتى الآن لم تُحفظ.
هل تريد الاحتفاظ بها كقياس دون اتصال لرفعه لاحقًا؟</translation>
    </message>
    <message>
        <source>The series stopped before it recorded anything, so nothing was saved.</source>
        <translation>توقفت السلسلة قبل أن تسجل أي شيء، لذلك لم يُحفظ شيء.</translation>
    </message>
    <message>
        <source>The series has not recorded anything yet, so there is nothing to save.
Do you want to stop it and leave?</source>
        <translation>لم تسجل السلسلة أي شيء بعد، لذلك لا يوجد ما يُحفظ.
هل تريد إيقافها والمغادرة؟</translation>
    </message>
    <message>
        <source>The series has ended, so the label was not added.</source>
        <translation>انتهت السلسلة، لذلك لم تُضف العلامة.</translation>
    </message>
    <message>
        <source>Analyze (%1/%2)</source>
        <translation>تحليل (%1/%2)</translation>
    </message>
    <message numerus="yes">
        <source>Pictures taken: %1 of the %n that Analyze needs.</source>
        <translation>
            <numerusform>الصور الملتقطة: %1 من %n يحتاجها التحليل.</numerusform>
            <numerusform>الصور الملتقطة: %1 من %n يحتاجها التحليل.</numerusform>
            <numerusform>الصور الملتقطة: %1 من %n يحتاجها التحليل.</numerusform>
            <numerusform>الصور الملتقطة: %1 من %n يحتاجها التحليل.</numerusform>
            <numerusform>الصور الملتقطة: %1 من %n يحتاجها التحليل.</numerusform>
            <numerusform>الصور الملتقطة: %1 من %n يحتاجها التحليل.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>NewExperimentWindow</name>
    <message>
        <source>New experiment</source>
        <translation>قياس جديد</translation>
    </message>
    <message>
        <source>Offline mode</source>
        <translation>وضع عدم الاتصال</translation>
    </message>
    <message>
        <source>1. Enter person or environment name:</source>
        <translation>1. أدخل اسم الشخص أو البيئة:</translation>
    </message>
    <message>
        <source>Enter name, birthdate and gender of existing user exactly as the information appears in your account. If information is entered into &quot;Work Offline&quot; fields for a new user, a new profile will automatically be created upon next log-in.</source>
        <translation>أدخل اسم المستخدم الحالي وتاريخ ميلاده وجنسه تماماً كما تظهر هذه المعلومات في حسابك. إذا أُدخلت معلومات مستخدم جديد في حقول «العمل دون اتصال»، فسيُنشأ ملف تعريف جديد تلقائياً عند تسجيل الدخول التالي.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Start typing text...</source>
        <translation>ابدأ كتابة النص...</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>تاريخ الميلاد</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>الجنس</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>ذكر</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>أنثى</translation>
    </message>
    <message>
        <source>2. Choose scan type:</source>
        <translation>2. اختر نوع المسح:</translation>
    </message>
    <message>
        <source>Full Scan</source>
        <translation>مسح كامل</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>اختبار الإجهاد</translation>
    </message>
    <message>
        <source>One Finger Scan</source>
        <translation>مسح إصبع واحد</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>البيئة</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>المعايرة</translation>
    </message>
    <message>
        <source>Import old</source>
        <translation>استيراد القديم</translation>
    </message>
    <message>
        <source>Additional info</source>
        <translation>معلومات إضافية</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>يرجى إدخال الاسم</translation>
    </message>
    <message>
        <source>Scan has been saved. To see the results, log into the software and click &lt;b&gt;Upload&lt;/b&gt;.</source>
        <translation>تم حفظ المسح. لعرض النتائج، سجّل الدخول إلى البرنامج وانقر &lt;b&gt;رفع&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Please stop the experiment.</source>
        <translation>يرجى إيقاف القياس.</translation>
    </message>
</context>
<context>
    <name>OfWindow</name>
    <message>
        <source>Fingers</source>
        <translation>الأصابع</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>حفظ كصورة</translation>
    </message>
    <message>
        <source>Save all pictures</source>
        <translation>حفظ جميع الصور</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>الإحصاءات</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>تصدير إلى CSV</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>الصور</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>الصورة كاملة</translation>
    </message>
    <message>
        <source>Image %1</source>
        <translation>الصورة %1</translation>
    </message>
    <message>
        <source>finger</source>
        <translation>إصبع</translation>
    </message>
    <message>
        <source>(fingers)</source>
        <translation>(الأصابع)</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>ملفات PNG (*.png)</translation>
    </message>
    <message>
        <source>Select a directory to save the pictures</source>
        <translation>اختر مجلداً لحفظ الصور</translation>
    </message>
    <message>
        <source>(statistics)</source>
        <translation>(الإحصاءات)</translation>
    </message>
    <message>
        <source>%1 already exists. Replace?</source>
        <translation>%1 موجود بالفعل. هل تريد استبداله؟</translation>
    </message>
    <message>
        <source>Very low</source>
        <translation>منخفض جداً</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>منخفض</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>Organs</comment>
        <translation>طبيعي</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Organs</comment>
        <translation>مرتفع</translation>
    </message>
    <message>
        <source>Very high</source>
        <comment>Organs</comment>
        <translation>مرتفع جداً</translation>
    </message>
    <message>
        <source>(parameters)</source>
        <translation>(المعاملات)</translation>
    </message>
</context>
<context>
    <name>Organs and systems names</name>
    <message>
        <source>Yin of Heart</source>
        <translation>ين القلب</translation>
    </message>
    <message>
        <source>Yin of Lungs</source>
        <translation>ين الرئتين</translation>
    </message>
    <message>
        <source>Yin of Liver</source>
        <translation>ين الكبد</translation>
    </message>
    <message>
        <source>Yin of Spleen</source>
        <translation>ين الطحال</translation>
    </message>
    <message>
        <source>Yin of Kidneys</source>
        <translation>ين الكليتين</translation>
    </message>
    <message>
        <source>Yin of Pericardium</source>
        <translation>ين التامور</translation>
    </message>
    <message>
        <source>Yang of Small intestine</source>
        <translation>يانغ الأمعاء الدقيقة</translation>
    </message>
    <message>
        <source>Yang of Large intestine</source>
        <translation>يانغ الأمعاء الغليظة</translation>
    </message>
    <message>
        <source>Yang of Gallbladder</source>
        <translation>يانغ المرارة</translation>
    </message>
    <message>
        <source>Yang of Stomach</source>
        <translation>يانغ المعدة</translation>
    </message>
    <message>
        <source>Yang of Triple warmer</source>
        <translation>يانغ المسخن الثلاثي</translation>
    </message>
    <message>
        <source>Yang of Bladder</source>
        <translation>يانغ المثانة</translation>
    </message>
    <message>
        <source>C1</source>
        <translation>C1</translation>
    </message>
    <message>
        <source>Cardiovascular system</source>
        <translation>الجهاز القلبي الوعائي</translation>
    </message>
    <message>
        <source>Heart</source>
        <translation>القلب</translation>
    </message>
    <message>
        <source>Heart (W)</source>
        <translation>القلب (W)</translation>
    </message>
    <message>
        <source>Kapha</source>
        <translation>كافا</translation>
    </message>
    <message>
        <source>Kidney</source>
        <translation>الكلية</translation>
    </message>
    <message>
        <source>Kidney (W)</source>
        <translation>الكلية (W)</translation>
    </message>
    <message>
        <source>L3</source>
        <translation>L3</translation>
    </message>
    <message>
        <source>Liver</source>
        <translation>الكبد</translation>
    </message>
    <message>
        <source>Liver (W)</source>
        <translation>الكبد (W)</translation>
    </message>
    <message>
        <source>Lungs</source>
        <translation>الرئتان</translation>
    </message>
    <message>
        <source>Lungs (W)</source>
        <translation>الرئتان (W)</translation>
    </message>
    <message>
        <source>Pitta</source>
        <translation>بيتا</translation>
    </message>
    <message>
        <source>Th5</source>
        <translation>Th5</translation>
    </message>
    <message>
        <source>Urinary system</source>
        <translation>الجهاز البولي</translation>
    </message>
    <message>
        <source>Vata</source>
        <translation>فاتا</translation>
    </message>
</context>
<context>
    <name>OrgansParams</name>
    <message>
        <source>Element: Fire&lt;br /&gt;Control:&lt;br /&gt;- Cardiovascular system&lt;br /&gt;- Cerebral cortex&lt;br /&gt;- Hypothalamus and hypophysis&lt;br /&gt;- Vegetative organs&lt;br /&gt;- Perspiration, smell perception&lt;br /&gt;- Max – 11-13 h; min – 23-1 h&lt;!-- sep --&gt;It rules: blood circulation, the vessels and the mind. Imbalances show as palpitations, restless sleep, anxiety and excitability. Balanced, it gives joy, clear thinking and calm.</source>
        <translation>العنصر: النار&lt;br /&gt;التحكم:&lt;br /&gt;- الجهاز القلبي الوعائي&lt;br /&gt;- القشرة الدماغية&lt;br /&gt;- الوطاء والغدة النخامية&lt;br /&gt;- الأعضاء الخضرية&lt;br /&gt;- التعرق، حاسة الشم&lt;br /&gt;- الذروة - 11-13 س؛ الأدنى - 23-1 س&lt;!-- sep --&gt;يتحكم في: الدورة الدموية والأوعية والعقل. يظهر اختلاله في صورة خفقان ونوم مضطرب وقلق وسرعة استثارة. وعند توازنه يمنح الفرح وصفاء التفكير والهدوء.</translation>
    </message>
    <message>
        <source>Element: Metal&lt;br /&gt;Control:&lt;br /&gt;- Respiratory system&lt;br /&gt;- Skin and body hair&lt;br /&gt;- Nose and throat&lt;br /&gt;- Max – 3-5 h; min – 15-17 h&lt;!-- sep --&gt;Physical Imbalances: cough, shortness of breath, frequent colds, dry skin. Emotional Imbalances: sadness, grief, withdrawal. Balanced: deep breathing, openness and the ability to let go.</source>
        <translation>العنصر: المعدن&lt;br /&gt;التحكم:&lt;br /&gt;- الجهاز التنفسي&lt;br /&gt;- الجلد وشعر الجسم&lt;br /&gt;- الأنف والحلق&lt;br /&gt;- الذروة - 3-5 س؛ الأدنى - 15-17 س&lt;!-- sep --&gt;الاختلالات الجسدية: السعال، ضيق التنفس، نزلات البرد المتكررة، جفاف الجلد. الاختلالات العاطفية: الحزن، الأسى، الانطواء. عند التوازن: التنفس العميق والانفتاح والقدرة على التخلّي.</translation>
    </message>
    <message>
        <source>Element: Wood&lt;br /&gt;Control:&lt;br /&gt;- Liver and bile production&lt;br /&gt;- Muscles and tendons&lt;br /&gt;- Eyes and vision&lt;br /&gt;- Max – 1-3 h; min – 13-15 h&lt;!-- sep --&gt;Physical Imbalances: tension of muscles, headaches, problems of digestion and vision. Emotional Imbalances: anger, irritability, frustration. Balanced: flexibility, planning and decisiveness.</source>
        <translation>العنصر: الخشب&lt;br /&gt;التحكم:&lt;br /&gt;- الكبد وإنتاج الصفراء&lt;br /&gt;- العضلات والأوتار&lt;br /&gt;- العينان والبصر&lt;br /&gt;- الذروة - 1-3 س؛ الأدنى - 13-15 س&lt;!-- sep --&gt;الاختلالات الجسدية: توتر العضلات، الصداع، مشكلات الهضم والبصر. الاختلالات العاطفية: الغضب، سرعة الانفعال، الإحباط. عند التوازن: المرونة والتخطيط والحزم.</translation>
    </message>
    <message>
        <source>Element: Earth&lt;br /&gt;Control:&lt;br /&gt;- Spleen and pancreas&lt;br /&gt;- Digestion and assimilation&lt;br /&gt;- Connective tissue&lt;br /&gt;- Max – 9-11 h; min – 21-23 h&lt;!-- sep --&gt;Physical Imbalances: weak digestion, fatigue, heaviness, swelling. Emotional Imbalances: worry, overthinking. Balanced: stability, concentration and care.</source>
        <translation>العنصر: الأرض&lt;br /&gt;التحكم:&lt;br /&gt;- الطحال والبنكرياس&lt;br /&gt;- الهضم والامتصاص&lt;br /&gt;- النسيج الضام&lt;br /&gt;- الذروة - 9-11 س؛ الأدنى - 21-23 س&lt;!-- sep --&gt;الاختلالات الجسدية: ضعف الهضم، التعب، الثقل، التورم. الاختلالات العاطفية: القلق، الإفراط في التفكير. عند التوازن: الاستقرار والتركيز والرعاية.</translation>
    </message>
    <message>
        <source>Element: Water&lt;br /&gt;Control:&lt;br /&gt;- Kidneys and urinary system&lt;br /&gt;- Bones, teeth and hearing&lt;br /&gt;- Reproductive system&lt;br /&gt;- Max – 17-19 h; min – 5-7 h&lt;!-- sep --&gt;Physical Imbalances: lower back pain, cold limbs, tiredness, problems of hearing. Emotional Imbalances: fear, insecurity. Balanced: endurance, will and vitality.</source>
        <translation>العنصر: الماء&lt;br /&gt;التحكم:&lt;br /&gt;- الكليتان والجهاز البولي&lt;br /&gt;- العظام والأسنان والسمع&lt;br /&gt;- الجهاز التناسلي&lt;br /&gt;- الذروة - 17-19 س؛ الأدنى - 5-7 س&lt;!-- sep --&gt;الاختلالات الجسدية: ألم أسفل الظهر، برودة الأطراف، التعب، مشكلات السمع. الاختلالات العاطفية: الخوف، عدم الشعور بالأمان. عند التوازن: التحمل والإرادة والحيوية.</translation>
    </message>
    <message>
        <source>Element: Fire&lt;br /&gt;Control:&lt;br /&gt;- Protection of the heart&lt;br /&gt;- Circulation and sexual function&lt;br /&gt;- Emotional relations&lt;br /&gt;- Max – 19-21 h; min – 7-9 h&lt;!-- sep --&gt;Physical Imbalances: chest tightness, disturbed circulation. Emotional Imbalances: vulnerability, difficulty in relations. Balanced: warmth, openness and trust.</source>
        <translation>العنصر: النار&lt;br /&gt;التحكم:&lt;br /&gt;- حماية القلب&lt;br /&gt;- الدورة الدموية والوظيفة الجنسية&lt;br /&gt;- العلاقات العاطفية&lt;br /&gt;- الذروة - 19-21 س؛ الأدنى - 7-9 س&lt;!-- sep --&gt;الاختلالات الجسدية: ضيق الصدر، اضطراب الدورة الدموية. الاختلالات العاطفية: الهشاشة، صعوبة العلاقات. عند التوازن: الدفء والانفتاح والثقة.</translation>
    </message>
    <message>
        <source>Element: Fire&lt;br /&gt;Control:&lt;br /&gt;- Small intestine&lt;br /&gt;- Separation of the pure from the impure&lt;br /&gt;- Shoulders and neck&lt;br /&gt;- Max – 13-15 h; min – 1-3 h&lt;!-- sep --&gt;Physical Imbalances: bloating, poor absorption, pain of shoulders and neck. Emotional Imbalances: confusion, indecision. Balanced: clear judgement and discernment.</source>
        <translation>العنصر: النار&lt;br /&gt;التحكم:&lt;br /&gt;- الأمعاء الدقيقة&lt;br /&gt;- فصل الصافي عن الكدر&lt;br /&gt;- الكتفان والرقبة&lt;br /&gt;- الذروة - 13-15 س؛ الأدنى - 1-3 س&lt;!-- sep --&gt;الاختلالات الجسدية: الانتفاخ، ضعف الامتصاص، ألم الكتفين والرقبة. الاختلالات العاطفية: الارتباك، التردد. عند التوازن: وضوح الحكم والتمييز.</translation>
    </message>
    <message>
        <source>Element: Metal&lt;br /&gt;Control:&lt;br /&gt;- Large intestine&lt;br /&gt;- Elimination&lt;br /&gt;- Skin, nose and teeth&lt;br /&gt;- Max – 5-7 h; min – 17-19 h&lt;!-- sep --&gt;Physical Imbalances: constipation or diarrhoea, skin problems, sinus trouble. Emotional Imbalances: holding on, stubbornness. Balanced: release and renewal.</source>
        <translation>العنصر: المعدن&lt;br /&gt;التحكم:&lt;br /&gt;- الأمعاء الغليظة&lt;br /&gt;- الإخراج&lt;br /&gt;- الجلد والأنف والأسنان&lt;br /&gt;- الذروة - 5-7 س؛ الأدنى - 17-19 س&lt;!-- sep --&gt;الاختلالات الجسدية: الإمساك أو الإسهال، مشكلات الجلد، مشكلات الجيوب الأنفية. الاختلالات العاطفية: التشبث، العناد. عند التوازن: التخلّي والتجدد.</translation>
    </message>
    <message>
        <source>Element: Wood&lt;br /&gt;Control:&lt;br /&gt;- Gallbladder and bile&lt;br /&gt;- Sides of the body and joints&lt;br /&gt;- Sleep&lt;br /&gt;- Max – 23-1 h; min – 11-13 h&lt;!-- sep --&gt;Physical Imbalances: digestion of fats, headaches at the temples, stiff joints. Emotional Imbalances: indecision, resentment. Balanced: courage and good judgement.</source>
        <translation>العنصر: الخشب&lt;br /&gt;التحكم:&lt;br /&gt;- المرارة والصفراء&lt;br /&gt;- جانبا الجسم والمفاصل&lt;br /&gt;- النوم&lt;br /&gt;- الذروة - 23-1 س؛ الأدنى - 11-13 س&lt;!-- sep --&gt;الاختلالات الجسدية: صعوبة هضم الدهون، الصداع في الصدغين، تيبس المفاصل. الاختلالات العاطفية: التردد، الاستياء. عند التوازن: الشجاعة وحسن التقدير.</translation>
    </message>
    <message>
        <source>Element: Earth&lt;br /&gt;Control:&lt;br /&gt;- Stomach&lt;br /&gt;- Appetite and digestion&lt;br /&gt;- Front of the body&lt;br /&gt;- Max – 7-9 h; min – 19-21 h&lt;!-- sep --&gt;Physical Imbalances: heartburn, nausea, disturbed appetite. Emotional Imbalances: anxiety, dissatisfaction. Balanced: groundedness and contentment.</source>
        <translation>العنصر: الأرض&lt;br /&gt;التحكم:&lt;br /&gt;- المعدة&lt;br /&gt;- الشهية والهضم&lt;br /&gt;- مقدمة الجسم&lt;br /&gt;- الذروة - 7-9 س؛ الأدنى - 19-21 س&lt;!-- sep --&gt;الاختلالات الجسدية: حرقة المعدة، الغثيان، اضطراب الشهية. الاختلالات العاطفية: القلق، عدم الرضا. عند التوازن: الثبات والقناعة.</translation>
    </message>
    <message>
        <source>Element: Fire&lt;br /&gt;Control:&lt;br /&gt;- Body temperature&lt;br /&gt;- Water metabolism&lt;br /&gt;- Endocrine balance&lt;br /&gt;- Max – 21-23 h; min – 9-11 h&lt;!-- sep --&gt;Physical Imbalances: chills or heat, swelling, hormonal disturbances. Emotional Imbalances: overwhelm, lack of harmony. Balanced: adaptability and inner harmony.</source>
        <translation>العنصر: النار&lt;br /&gt;التحكم:&lt;br /&gt;- حرارة الجسم&lt;br /&gt;- استقلاب الماء&lt;br /&gt;- توازن الغدد الصماء&lt;br /&gt;- الذروة - 21-23 س؛ الأدنى - 9-11 س&lt;!-- sep --&gt;الاختلالات الجسدية: القشعريرة أو الحرارة، التورم، الاضطرابات الهرمونية. الاختلالات العاطفية: الشعور بالإرهاق، غياب الانسجام. عند التوازن: القدرة على التكيف والانسجام الداخلي.</translation>
    </message>
    <message>
        <source>Element: Water&lt;br /&gt;Control:&lt;br /&gt;- Bladder&lt;br /&gt;- Back and spine&lt;br /&gt;- Autonomic nervous system&lt;br /&gt;- Max – 3pm – 5pm&lt;!-- sep --&gt;Physical Imbalances: back pain, frequent urination, tension along the spine. Emotional Imbalances: restlessness, jealousy. Balanced: perseverance and calm.</source>
        <translation>العنصر: الماء&lt;br /&gt;التحكم:&lt;br /&gt;- المثانة&lt;br /&gt;- الظهر والعمود الفقري&lt;br /&gt;- الجهاز العصبي الذاتي&lt;br /&gt;- الذروة - 15-17 س&lt;!-- sep --&gt;الاختلالات الجسدية: آلام الظهر، كثرة التبول، التوتر على طول العمود الفقري. الاختلالات العاطفية: عدم الاستقرار، الغيرة. عند التوازن: المثابرة والهدوء.</translation>
    </message>
</context>
<context>
    <name>PageOptionsDialog</name>
    <message>
        <source>Page setup</source>
        <translation>إعداد الصفحة</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>عام</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>معلومات</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>التنسيق</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Page size</source>
        <translation>حجم الصفحة</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>الهوامش</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>يسار</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> مم</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>أعلى</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>يمين</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>أسفل</translation>
    </message>
    <message>
        <source>Page numbers</source>
        <translation>أرقام الصفحات</translation>
    </message>
    <message>
        <source>Show page numbers</source>
        <translation>إظهار أرقام الصفحات</translation>
    </message>
    <message>
        <source>Vertical position</source>
        <translation>الموضع العمودي</translation>
    </message>
    <message>
        <source>Horizontal position</source>
        <translation>الموضع الأفقي</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>الوسط</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>حجم الخط</translation>
    </message>
    <message>
        <source> pt</source>
        <translation> pt</translation>
    </message>
    <message>
        <source>Header and footer</source>
        <translation>الرأس والتذييل</translation>
    </message>
    <message>
        <source>Header</source>
        <translation>الرأس</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>الصورة</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>تحميل</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>مسح</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>العرض</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>الارتفاع</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>الموضع</translation>
    </message>
    <message>
        <source>Footer</source>
        <translation>التذييل</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>فارغ</translation>
    </message>
    <message>
        <source>%1x%2 mm (%3x%4 inches)</source>
        <translation>%1x%2 مم (%3x%4 بوصة)</translation>
    </message>
    <message>
        <source>%1 inches</source>
        <translation>%1 بوصة</translation>
    </message>
    <message>
        <source>Select an image</source>
        <translation>اختر صورة</translation>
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
        <translation>الأصابع</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>إظهار الصورة الأصلية</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>لوحة ألوان الطاقة</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>لوحة ألوان التباين</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>حفظ كصورة</translation>
    </message>
    <message>
        <source>Energy Scan Analysis</source>
        <translation>تحليل مسح الطاقة</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>المعاملات</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>تصدير إلى CSV</translation>
    </message>
    <message>
        <source>(parameters)</source>
        <translation>(المعاملات)</translation>
    </message>
    <message>
        <source>(fingers)</source>
        <translation>(الأصابع)</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>ملفات PNG (*.png)</translation>
    </message>
    <message>
        <source>(energy scan analysis)</source>
        <translation>(تحليل مسح الطاقة)</translation>
    </message>
</context>
<context>
    <name>ParamsExportDialog</name>
    <message>
        <source>Options</source>
        <translation>الخيارات</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>المعاملات</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>الشاكرات</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>الدوشات</translation>
    </message>
    <message>
        <source>Yin Yang</source>
        <translation>الين واليانغ</translation>
    </message>
    <message>
        <source>Organs and systems</source>
        <translation>الأعضاء والأجهزة</translation>
    </message>
    <message>
        <source>Fingers and sectors</source>
        <translation>الأصابع والقطاعات</translation>
    </message>
    <message>
        <source>Please check at least one option</source>
        <translation>يرجى تحديد خيار واحد على الأقل</translation>
    </message>
</context>
<context>
    <name>ParamsReport</name>
    <message>
        <source>Parameters</source>
        <translation>المعاملات</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>الدوشات</translation>
    </message>
    <message>
        <source>Yin Yang</source>
        <translation>الين واليانغ</translation>
    </message>
    <message>
        <source>Organs and systems</source>
        <translation>الأعضاء والأجهزة</translation>
    </message>
    <message>
        <source>Fingers and sectors</source>
        <translation>الأصابع والقطاعات</translation>
    </message>
</context>
<context>
    <name>PictureFile</name>
    <message>
        <source>Can&apos;t open the picture %1: %2</source>
        <translation>تعذّر فتح الصورة %1: %2</translation>
    </message>
    <message>
        <source>The picture declares %1 x %2 pixels, more than the %3 million pixels a picture may have.</source>
        <translation>تعلن الصورة عن %1 x %2 بكسل، وهذا أكثر من %3 مليون بكسل مسموح بها للصورة.</translation>
    </message>
    <message>
        <source>The picture is damaged or cut short.</source>
        <translation>الصورة تالفة أو مبتورة.</translation>
    </message>
</context>
<context>
    <name>PropertiesDialog</name>
    <message>
        <source>Properties</source>
        <translation>الخصائص</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;General&lt;/font&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;عام&lt;/font&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;File name&lt;/b&gt;</source>
        <translation>&lt;b&gt;اسم الملف&lt;/b&gt;</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>&lt;b&gt;Created&lt;/b&gt;</source>
        <translation>&lt;b&gt;تاريخ الإنشاء&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Modified&lt;/b&gt;</source>
        <translation>&lt;b&gt;تاريخ التعديل&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;User info&lt;/font&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;معلومات المستخدم&lt;/font&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>تحرير</translation>
    </message>
    <message>
        <source>&lt;b&gt;Name&lt;/b&gt;</source>
        <translation>&lt;b&gt;الاسم&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Sex&lt;/b&gt;</source>
        <translation>&lt;b&gt;الجنس&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>ذكر</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>أنثى</translation>
    </message>
    <message>
        <source>&lt;b&gt;Birthday&lt;/b&gt;</source>
        <translation>&lt;b&gt;تاريخ الميلاد&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Add a Note&lt;/b&gt;</source>
        <translation>&lt;b&gt;إضافة ملاحظة&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>يرجى إدخال الاسم</translation>
    </message>
</context>
<context>
    <name>PvFullReport</name>
    <message>
        <source>Energy distribution</source>
        <translation>توزيع الطاقة</translation>
    </message>
    <message>
        <source>Energy centres</source>
        <translation>مراكز الطاقة</translation>
    </message>
</context>
<context>
    <name>PvReport</name>
    <message>
        <source>List empty</source>
        <translation>القائمة فارغة</translation>
    </message>
</context>
<context>
    <name>QApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <translation>RTL</translation>
    </message>
    <message>
        <source>Not enough free disk space</source>
        <translation>لا توجد مساحة خالية كافية على القرص</translation>
    </message>
    <message>
        <source>%1 requires additional free space. Please free up more disk space by deleting old or unnecessary files.

Free space %2 (%3)</source>
        <translation>يحتاج %1 إلى مساحة خالية إضافية. يرجى تحرير مساحة على القرص بحذف الملفات القديمة أو غير الضرورية.

المساحة الخالية %2 (%3)</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>تصدير إلى CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>ملفات CSV (*.csv)</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>حفظ بصيغة PDF</translation>
    </message>
</context>
<context>
    <name>QCoreApplication</name>
    <message>
        <source>GB</source>
        <translation>غيغابايت</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>ميغابايت</translation>
    </message>
    <message>
        <source>Bytes</source>
        <translation>بايت</translation>
    </message>
    <message>
        <source>KB</source>
        <translation>كيلوبايت</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Error</source>
        <translation>خطأ</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <extracomment>Standard button: confirms a dialog</extracomment>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>Standard button: closes a dialog without doing anything</extracomment>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Standard button: closes a window or message</extracomment>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Save</source>
        <extracomment>Standard button: saves the changes (verb)</extracomment>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>Discard</source>
        <extracomment>Standard button: throws the changes away without saving them</extracomment>
        <translation>عدم الحفظ</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <extracomment>Standard button: answer to a question; &amp; marks the keyboard shortcut</extracomment>
        <translation>&amp;نعم</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <extracomment>Standard button: answer to a question; &amp; marks the keyboard shortcut</extracomment>
        <translation>&amp;لا</translation>
    </message>
    <message>
        <source>Abort</source>
        <extracomment>Standard button: stops the operation or the program (verb)</extracomment>
        <translation>إنهاء</translation>
    </message>
    <message>
        <source>Ignore</source>
        <extracomment>Standard button: goes on despite the problem (verb)</extracomment>
        <translation>تجاهل</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <extracomment>Standard button: sets the settings of the page back to their default values</extracomment>
        <translation>استعادة الافتراضيات</translation>
    </message>
</context>
<context>
    <name>QPrintPreviewDialog</name>
    <message>
        <source>Print</source>
        <translation>طباعة</translation>
    </message>
</context>
<context>
    <name>QuickInfoWidget</name>
    <message>
        <source>Description</source>
        <translation>الوصف</translation>
    </message>
</context>
<context>
    <name>RColorPicker</name>
    <message>
        <source>Select...</source>
        <translation>اختيار...</translation>
    </message>
</context>
<context>
    <name>RColorPickerPopup</name>
    <message>
        <source>Standard</source>
        <translation>قياسي</translation>
    </message>
    <message>
        <source>More...</source>
        <translation>المزيد...</translation>
    </message>
</context>
<context>
    <name>RemoteDeviceTuner</name>
    <message>
        <source>Device connected</source>
        <translation>تم توصيل الجهاز</translation>
    </message>
    <message>
        <source>Device disconnected</source>
        <translation>تم فصل الجهاز</translation>
    </message>
    <message>
        <source>Connecting to host</source>
        <translation>جارٍ الاتصال بالمضيف</translation>
    </message>
    <message>
        <source>Remote connection established</source>
        <translation>تم إنشاء الاتصال البعيد</translation>
    </message>
    <message>
        <source>Remote connection closed</source>
        <translation>تم إغلاق الاتصال البعيد</translation>
    </message>
    <message>
        <source>Connection error: %1</source>
        <translation>خطأ في الاتصال: %1</translation>
    </message>
    <message>
        <source>Set image process parameters...</source>
        <translation>تعيين معاملات معالجة الصورة...</translation>
    </message>
    <message>
        <source>Read bytes... %1</source>
        <translation>قراءة البايتات... %1</translation>
    </message>
    <message>
        <source>Write bytes... %1</source>
        <translation>كتابة البايتات... %1</translation>
    </message>
    <message>
        <source>The relay service at %1 could not be reached (%2). Check the internet connection and that no firewall or proxy blocks %3; new attempts follow.</source>
        <translation>تعذّر الوصول إلى خدمة الترحيل على %1 (%2). تحقّق من الاتصال بالإنترنت ومن أن جدار الحماية أو الوكيل لا يحجب %3؛ ستتبعها محاولات جديدة.</translation>
    </message>
    <message>
        <source>the connection closed</source>
        <translation>أُغلق الاتصال</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>Can&apos;t create the PDF document.</source>
        <translation>يتعذر إنشاء مستند PDF.</translation>
    </message>
    <message>
        <source>Can&apos;t write %1: %2</source>
        <translation>تتعذر كتابة %1: %2</translation>
    </message>
    <message>
        <source>Can&apos;t create the page pictures.</source>
        <translation>يتعذر إنشاء صور الصفحات.</translation>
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
        <translation>عرض الصورة</translation>
    </message>
    <message>
        <source>Image height</source>
        <translation>ارتفاع الصورة</translation>
    </message>
    <message>
        <source>Keep ratio</source>
        <translation>الحفاظ على النسبة</translation>
    </message>
    <message>
        <source>Resize image</source>
        <translation>تغيير حجم الصورة</translation>
    </message>
</context>
<context>
    <name>ResultWindows</name>
    <message>
        <source>Can&apos;t write %1.</source>
        <translation>تتعذر كتابة %1.</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>تصدير إلى CSV</translation>
    </message>
    <message>
        <source>The CSV file could not be written.</source>
        <translation>تعذرت كتابة ملف CSV.</translation>
    </message>
</context>
<context>
    <name>SEBContainerWidget</name>
    <message>
        <source>L</source>
        <comment>Side</comment>
        <translation>يسار</translation>
    </message>
    <message>
        <source>R</source>
        <comment>Side</comment>
        <translation>يمين</translation>
    </message>
</context>
<context>
    <name>Scanner</name>
    <message>
        <source>Every 1 second</source>
        <translation>كل ثانية</translation>
    </message>
    <message>
        <source>Every %1 seconds</source>
        <translation>كل %1 ثانية</translation>
    </message>
    <message>
        <source>Can&apos;t create experiment on server, please contact administrator.</source>
        <translation>يتعذر إنشاء القياس على الخادم، يرجى الاتصال بالمسؤول.</translation>
    </message>
    <message>
        <source>The server refused to create the experiment (error %1).</source>
        <translation>رفض الخادم إنشاء القياس (الخطأ %1).</translation>
    </message>
    <message>
        <source>Error connect to server.
Please check internet connection.</source>
        <translation>خطأ في الاتصال بالخادم.
يرجى التحقق من الاتصال بالإنترنت.</translation>
    </message>
    <message>
        <source>The server did not accept the finger image (error %1). Please scan the finger again.</source>
        <translation>لم يقبل الخادم صورة الإصبع (الخطأ %1). يرجى مسح الإصبع مرة أخرى.</translation>
    </message>
    <message>
        <source>Can&apos;t store the finger image in the cache folder.</source>
        <translation type="vanished">يتعذر تخزين صورة الإصبع في مجلد ذاكرة التخزين المؤقت.</translation>
    </message>
    <message>
        <source>Can&apos;t create the series journal %1.</source>
        <translation type="vanished">يتعذر إنشاء سجل السلسلة %1.</translation>
    </message>
    <message>
        <source>Video recording stopped: %1</source>
        <translation>توقف تسجيل الفيديو: %1</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>ديناميكي</translation>
    </message>
    <message>
        <source>Can&apos;t start video recording: %1</source>
        <translation>يتعذر بدء تسجيل الفيديو: %1</translation>
    </message>
    <message>
        <source>Can&apos;t finish the video: %1</source>
        <translation>يتعذر إنهاء الفيديو: %1</translation>
    </message>
    <message>
        <source>Can&apos;t write the experiment to %1.</source>
        <translation type="vanished">تتعذر كتابة القياس إلى %1.</translation>
    </message>
    <message>
        <source>Can&apos;t write the finger picture %1: %2. The finger was not taken; scan it again when there is room on the disk.</source>
        <translation>تتعذر كتابة صورة الإصبع %1: %2. لم يُعتمد الإصبع؛ امسحه مرة أخرى عندما تتوفر مساحة على القرص.</translation>
    </message>
    <message>
        <source>Can&apos;t write the series journal %1: %2. The series did not start.</source>
        <translation>تتعذر كتابة سجل السلسلة %1: %2. لم تبدأ السلسلة.</translation>
    </message>
    <message>
        <source>Can&apos;t write the series journal %1: %2. The series stopped; the rows recorded before are kept.</source>
        <translation>تتعذر كتابة سجل السلسلة %1: %2. توقفت السلسلة؛ وتبقى الصفوف المسجلة قبل ذلك محفوظة.</translation>
    </message>
    <message>
        <source>Can&apos;t write the experiment to %1: %2</source>
        <translation>تتعذر كتابة القياس إلى %1: %2</translation>
    </message>
    <message>
        <source>The series was not uploaded: %1 It is kept with the offline experiments for a later upload.</source>
        <translation>لم تُرفع السلسلة: %1 تم الاحتفاظ بها ضمن القياسات دون اتصال لرفعها لاحقًا.</translation>
    </message>
    <message>
        <source>The picture from the camera could not be analysed, so nothing was captured. Check the camera&apos;s connection and scan again.</source>
        <translation>تعذّر تحليل الصورة الواردة من الكاميرا، لذلك لم يُلتقط شيء. تحقّق من توصيل الكاميرا ثم أعد المسح.</translation>
    </message>
    <message>
        <source>Can&apos;t write the session journal %1. The session did not start.</source>
        <translation>تعذّرت كتابة سجل القياس %1. لم يبدأ القياس.</translation>
    </message>
    <message>
        <source>The folder %1 holds no pictures this session can import.</source>
        <translation>لا يحتوي المجلد %1 على صور يمكن لهذه الجلسة استيرادها.</translation>
    </message>
    <message>
        <source>The session journal could not be set right either: after a crash, the session offered may differ from this one.</source>
        <translation type="vanished">كما تعذّر تصحيح سجل القياس: بعد تعطّل البرنامج، قد يختلف القياس المعروض عن هذا القياس.</translation>
    </message>
    <message>
        <source>Can&apos;t write the session journal %1. The finger was not taken; scan it again when there is room on the disk.</source>
        <translation>تعذّرت كتابة سجل القياس %1. لم يُعتمد الإصبع؛ امسحه مرة أخرى عندما تتوفر مساحة على القرص.</translation>
    </message>
    <message>
        <source>The session journal %1 could not be set right either, so nothing more is written to it and no finger is taken until it can be written anew. Save the session to keep the fingers taken.</source>
        <translation>تعذّر أيضًا تصحيح سجل القياس %1، لذلك لا يُكتب فيه شيء بعد الآن ولا يُؤخذ أي إصبع حتى يمكن كتابته من جديد. احفظ القياس للاحتفاظ بالأصابع المأخوذة.</translation>
    </message>
</context>
<context>
    <name>SelectDeviceDialog</name>
    <message>
        <source>Select device</source>
        <translation>اختيار الجهاز</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>تلقائي</translation>
    </message>
    <message>
        <source>Select from list:</source>
        <translation>اختر من القائمة:</translation>
    </message>
    <message>
        <source>Device type</source>
        <translation>نوع الجهاز</translation>
    </message>
    <message>
        <source>Device name</source>
        <translation>اسم الجهاز</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>الوصف</translation>
    </message>
    <message>
        <source>Selected device:
%1 (%2)</source>
        <translation>الجهاز المحدد:
%1 (%2)</translation>
    </message>
    <message>
        <source>The device is not connected at the moment.</source>
        <translation>الجهاز غير متصل في الوقت الحالي.</translation>
    </message>
    <message>
        <source>Please select suitable device</source>
        <translation>يرجى اختيار الجهاز المناسب</translation>
    </message>
    <message>
        <source>The first device that this connection finds is opened.</source>
        <translation>يُفتح أول جهاز يجده هذا الاتصال.</translation>
    </message>
    <message>
        <source>Any device</source>
        <translation>أي جهاز</translation>
    </message>
</context>
<context>
    <name>SelectDirDialog</name>
    <message>
        <source>New folder</source>
        <translation>مجلد جديد</translation>
    </message>
    <message>
        <source>Enter folder name</source>
        <translation>أدخل اسم المجلد</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Please select valid directory</source>
        <translation>يرجى اختيار مجلد صالح</translation>
    </message>
</context>
<context>
    <name>SeriesWindow</name>
    <message>
        <source>View</source>
        <translation>عرض</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>طباعة</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>سؤال</translation>
    </message>
    <message>
        <source>The file has been modified.
Do you want to save your changes?</source>
        <translation>تم تعديل الملف.
هل تريد حفظ التغييرات؟</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <source>The session could not be saved; the window stays open.
%1</source>
        <translation>تعذر حفظ الجلسة؛ وستبقى النافذة مفتوحة.
%1</translation>
    </message>
    <message>
        <source>Cut selected ?</source>
        <translation>هل تريد قص المحدد؟</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>حفظ كصورة</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>ملفات PNG (*.png)</translation>
    </message>
</context>
<context>
    <name>ServiceCode</name>
    <message>
        <source>The server refused the experiment (code %1).</source>
        <translation>رفض الخادم القياس (الرمز %1).</translation>
    </message>
    <message>
        <source>The server&apos;s answer could not be read.</source>
        <translation>تعذرت قراءة رد الخادم.</translation>
    </message>
</context>
<context>
    <name>ServiceMessages</name>
    <message>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>خطأ في الاتصال بالخادم. يرجى التحقق من الاتصال بالإنترنت.</translation>
    </message>
    <message>
        <source>Invalid login or password. Please try again.</source>
        <translation>اسم المستخدم أو كلمة المرور غير صالحة. يرجى المحاولة مرة أخرى.</translation>
    </message>
    <message>
        <source>Incorrect password, please try again.</source>
        <translation>كلمة المرور غير صحيحة، يرجى المحاولة مرة أخرى.</translation>
    </message>
    <message>
        <source>Access denied.</source>
        <translation>تم رفض الوصول.</translation>
    </message>
    <message>
        <source>Please check internet connection.</source>
        <translation>يرجى التحقق من الاتصال بالإنترنت.</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>السمة</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>تلقائي</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>يدوي</translation>
    </message>
    <message>
        <source>Light</source>
        <extracomment>Theme name: the bright colour scheme, the opposite of Dark</extracomment>
        <translation>فاتحة</translation>
    </message>
    <message>
        <source>Dark</source>
        <extracomment>Theme name: the dark colour scheme, the opposite of Light</extracomment>
        <translation>داكنة</translation>
    </message>
    <message>
        <source>Large toolbar icons</source>
        <translation>أيقونات كبيرة لشريط الأدوات</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>الشاكرات</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>المراكز العصبية</translation>
    </message>
    <message>
        <source>Colored view</source>
        <translation>عرض ملون</translation>
    </message>
    <message>
        <source>Simple view</source>
        <translation>عرض مبسط</translation>
    </message>
    <message>
        <source>Plots</source>
        <translation>الرسوم البيانية</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>الألوان</translation>
    </message>
    <message>
        <source>Plot parameters</source>
        <translation>معاملات الرسوم البيانية</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>حجم الخط</translation>
    </message>
    <message>
        <source> pt</source>
        <translation> pt</translation>
    </message>
    <message>
        <source>Graduation</source>
        <translation>التدريج</translation>
    </message>
    <message>
        <source>Precission</source>
        <translation>الدقة</translation>
    </message>
    <message>
        <source>Show seconds</source>
        <translation>إظهار الثواني</translation>
    </message>
    <message>
        <source>Show points</source>
        <translation>إظهار النقاط</translation>
    </message>
    <message>
        <source>Labels color</source>
        <translation>لون التسميات</translation>
    </message>
    <message>
        <source>Selected color</source>
        <translation>لون التحديد</translation>
    </message>
</context>
<context>
    <name>ShareButton</name>
    <message>
        <source>Share picture</source>
        <translation>مشاركة الصورة</translation>
    </message>
    <message>
        <source>E-Mail</source>
        <translation>البريد الإلكتروني</translation>
    </message>
    <message>
        <source>Error sharing.</source>
        <translation>خطأ في المشاركة.</translation>
    </message>
    <message>
        <source>Message sent.</source>
        <translation>تم إرسال الرسالة.</translation>
    </message>
    <message>
        <source>Please enter email address</source>
        <translation>يرجى إدخال عنوان البريد الإلكتروني</translation>
    </message>
    <message>
        <source>Please enter recipient email address.</source>
        <translation>يرجى إدخال عنوان البريد الإلكتروني للمستلم.</translation>
    </message>
    <message>
        <source>Invalid email address.</source>
        <translation>عنوان بريد إلكتروني غير صالح.</translation>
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
        <translation>حفظ</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>معلومات</translation>
    </message>
    <message>
        <source>the session can&apos;t be shown</source>
        <translation>يتعذر عرض الجلسة</translation>
    </message>
</context>
<context>
    <name>SmallTextEditorWidget</name>
    <message>
        <source>Bold</source>
        <translation>غامق</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>مائل</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>محاذاة إلى اليسار</translation>
    </message>
    <message>
        <source>Align center</source>
        <translation>محاذاة إلى الوسط</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>محاذاة إلى اليمين</translation>
    </message>
    <message>
        <source>Font color</source>
        <translation>لون الخط</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>الخلفية</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>الخط</translation>
    </message>
    <message>
        <source>Select font</source>
        <translation>اختيار الخط</translation>
    </message>
</context>
<context>
    <name>ThemeProxyStyle</name>
    <message>
        <source>More</source>
        <translation>المزيد</translation>
    </message>
</context>
<context>
    <name>TrackerWidget</name>
    <message>
        <source>Birthday</source>
        <translation>تاريخ الميلاد</translation>
    </message>
    <message>
        <source>Date range:</source>
        <translation>النطاق الزمني:</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>المعامل</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>الطاقة</translation>
    </message>
    <message>
        <source>Stress</source>
        <translation>الإجهاد</translation>
    </message>
    <message>
        <source>Biorhythms</source>
        <translation>الإيقاعات الحيوية</translation>
    </message>
    <message>
        <source>Physical cycle</source>
        <translation>الدورة الجسدية</translation>
    </message>
    <message>
        <source>Emotional cycle</source>
        <translation>الدورة العاطفية</translation>
    </message>
    <message>
        <source>Intellectual cycle</source>
        <translation>الدورة الفكرية</translation>
    </message>
    <message>
        <source>This person also has sessions outside this range: the first on %1, the last on %2.</source>
        <translation type="vanished">لدى هذا الشخص جلسات أخرى خارج هذا النطاق: الأولى في %1، والأخيرة في %2.</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>عرض الكل</translation>
    </message>
    <message numerus="yes">
        <source>Sessions before this range: %n, on %1.</source>
        <translation>
            <numerusform>جلسات قبل هذا النطاق: %n، في %1.</numerusform>
            <numerusform>جلسات قبل هذا النطاق: %n، في %1.</numerusform>
            <numerusform>جلسات قبل هذا النطاق: %n، في %1.</numerusform>
            <numerusform>جلسات قبل هذا النطاق: %n، في %1.</numerusform>
            <numerusform>جلسات قبل هذا النطاق: %n، في %1.</numerusform>
            <numerusform>جلسات قبل هذا النطاق: %n، في %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Sessions before this range: %n, from %1 to %2.</source>
        <translation>
            <numerusform>جلسات قبل هذا النطاق: %n، من %1 إلى %2.</numerusform>
            <numerusform>جلسات قبل هذا النطاق: %n، من %1 إلى %2.</numerusform>
            <numerusform>جلسات قبل هذا النطاق: %n، من %1 إلى %2.</numerusform>
            <numerusform>جلسات قبل هذا النطاق: %n، من %1 إلى %2.</numerusform>
            <numerusform>جلسات قبل هذا النطاق: %n، من %1 إلى %2.</numerusform>
            <numerusform>جلسات قبل هذا النطاق: %n، من %1 إلى %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Sessions after this range: %n, on %1.</source>
        <translation>
            <numerusform>جلسات بعد هذا النطاق: %n، في %1.</numerusform>
            <numerusform>جلسات بعد هذا النطاق: %n، في %1.</numerusform>
            <numerusform>جلسات بعد هذا النطاق: %n، في %1.</numerusform>
            <numerusform>جلسات بعد هذا النطاق: %n، في %1.</numerusform>
            <numerusform>جلسات بعد هذا النطاق: %n، في %1.</numerusform>
            <numerusform>جلسات بعد هذا النطاق: %n، في %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Sessions after this range: %n, from %1 to %2.</source>
        <translation>
            <numerusform>جلسات بعد هذا النطاق: %n، من %1 إلى %2.</numerusform>
            <numerusform>جلسات بعد هذا النطاق: %n، من %1 إلى %2.</numerusform>
            <numerusform>جلسات بعد هذا النطاق: %n، من %1 إلى %2.</numerusform>
            <numerusform>جلسات بعد هذا النطاق: %n، من %1 إلى %2.</numerusform>
            <numerusform>جلسات بعد هذا النطاق: %n، من %1 إلى %2.</numerusform>
            <numerusform>جلسات بعد هذا النطاق: %n، من %1 إلى %2.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TuneDeviceDialog</name>
    <message>
        <source>Tune device</source>
        <translation>ضبط الجهاز</translation>
    </message>
</context>
<context>
    <name>UploadModel</name>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>الحالة</translation>
    </message>
    <message>
        <source>Error loading file %1</source>
        <translation>خطأ في تحميل الملف %1</translation>
    </message>
    <message>
        <source>Not uploaded</source>
        <translation>لم يُرفع</translation>
    </message>
    <message>
        <source>Uploaded</source>
        <translation>تم الرفع</translation>
    </message>
    <message>
        <source>Uploading...</source>
        <translation>جارٍ الرفع...</translation>
    </message>
</context>
<context>
    <name>UploadTableWidget</name>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>تحرير</translation>
    </message>
</context>
<context>
    <name>UploadWidget</name>
    <message>
        <source>Offline experiments</source>
        <translation>القياسات دون اتصال</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>رفع</translation>
    </message>
    <message>
        <source>Experiment data was wrong and can not be calculated.</source>
        <translation>بيانات القياس خاطئة ولا يمكن حسابها.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>تحذير</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>سؤال</translation>
    </message>
    <message>
        <source>Delete experiment?</source>
        <translation>هل تريد حذف القياس؟</translation>
    </message>
    <message>
        <source>Error saving file %1</source>
        <translation type="vanished">خطأ في حفظ الملف %1</translation>
    </message>
    <message>
        <source>Can&apos;t write the finger picture %1. The session stays as it is.</source>
        <translation>تتعذر كتابة صورة الإصبع %1. يبقى القياس كما هو.</translation>
    </message>
    <message>
        <source>No session was waiting to be uploaded.</source>
        <translation>لم يكن هناك قياس بانتظار الرفع.</translation>
    </message>
    <message>
        <source>%1 of %2 sessions uploaded.</source>
        <translation>رُفع %1 من %2 من القياسات.</translation>
    </message>
</context>
<context>
    <name>User option names</name>
    <message>
        <source>Dynamic</source>
        <translation>ديناميكي</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>البيئة</translation>
    </message>
    <message>
        <source>Full Scan</source>
        <translation>مسح كامل</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>الصور</translation>
    </message>
    <message>
        <source>One Finger</source>
        <translation>إصبع واحد</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>اختبار الإجهاد</translation>
    </message>
    <message>
        <source>Tension mode</source>
        <translation>وضع التوتر</translation>
    </message>
</context>
<context>
    <name>VideoListWindow</name>
    <message>
        <source>Videos</source>
        <translation>مقاطع الفيديو</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>Export frames</source>
        <translation>تصدير الإطارات</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Please wait while exporting frames</source>
        <translation>يرجى الانتظار أثناء تصدير الإطارات</translation>
    </message>
    <message>
        <source>Total number of files: &lt;b&gt;%1&lt;/b&gt; (&lt;b&gt;%2&lt;/b&gt;)</source>
        <translation>إجمالي عدد الملفات: &lt;b&gt;%1&lt;/b&gt; (&lt;b&gt;%2&lt;/b&gt;)</translation>
    </message>
    <message>
        <source>Free space: &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>المساحة الخالية: &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Select a directory to save the video</source>
        <translation>اختر مجلداً لحفظ الفيديو</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <source>Error exporting frames for file &quot;%1&quot;</source>
        <translation>خطأ في تصدير الإطارات للملف «%1»</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>سؤال</translation>
    </message>
    <message>
        <source>Delete file?</source>
        <translation>هل تريد حذف الملف؟</translation>
    </message>
    <message>
        <source>The frames were saved in the folder %1</source>
        <translation>حُفظت الإطارات في المجلد %1</translation>
    </message>
    <message>
        <source>Select a directory to save the frames</source>
        <translation>اختر مجلداً لحفظ الإطارات</translation>
    </message>
</context>
<context>
    <name>ViewExpWidget</name>
    <message>
        <source>Full screen</source>
        <translation>ملء الشاشة</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>تصدير</translation>
    </message>
    <message>
        <source>%1 files (*.gmd);;All Files (*)</source>
        <translation>ملفات %1 (*.gmd);;جميع الملفات (*)</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>حفظ باسم</translation>
    </message>
    <message>
        <source>Can&apos;t write %1.</source>
        <translation>تتعذر كتابة %1.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>رجوع</translation>
    </message>
</context>
<context>
    <name>ViewFingerWindow</name>
    <message>
        <source>View finger</source>
        <translation>عرض الإصبع</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>نسخ إلى الحافظة</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>حفظ كصورة</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>طباعة</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>إظهار الصورة الأصلية</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>لوحة ألوان الطاقة</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>لوحة ألوان التباين</translation>
    </message>
    <message>
        <source>Show sectors</source>
        <translation>إظهار القطاعات</translation>
    </message>
    <message>
        <source>Show contours</source>
        <translation>إظهار المحيطات</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>المعاملات</translation>
    </message>
    <message>
        <source>Image size</source>
        <translation>حجم الصورة</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Ellipse dimensions</source>
        <translation>أبعاد القطع الناقص</translation>
    </message>
    <message>
        <source>Inner circle radius</source>
        <translation>نصف قطر الدائرة الداخلية</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>المساحة</translation>
    </message>
    <message>
        <source>Area (C)</source>
        <translation>المساحة (م)</translation>
    </message>
    <message>
        <source>Energy (C), ×10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>الطاقة (م)، ‎×10&lt;sup&gt;-2&lt;/sup&gt; جول</translation>
    </message>
    <message>
        <source>Average glow intensity</source>
        <translation>متوسط شدة التوهج</translation>
    </message>
    <message>
        <source>Inner noise</source>
        <translation>الضوضاء الداخلية</translation>
    </message>
    <message>
        <source>Inner noise, %</source>
        <translation>الضوضاء الداخلية، %</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>طول المحيط الداخلي</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>نصف قطر المحيط الداخلي</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>طول المحيط الخارجي</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>نصف قطر المحيط الخارجي</translation>
    </message>
    <message>
        <source>Entropy coefficient</source>
        <translation>معامل الإنتروبيا</translation>
    </message>
    <message>
        <source>Form coefficient</source>
        <translation>معامل الشكل</translation>
    </message>
    <message>
        <source>Spectrum parameters</source>
        <translation>معاملات الطيف</translation>
    </message>
    <message>
        <source>Maximum intensity</source>
        <translation>الشدة القصوى</translation>
    </message>
    <message>
        <source>Minimum intensity:</source>
        <translation>الشدة الدنيا:</translation>
    </message>
    <message>
        <source>Mean intensity:</source>
        <translation>متوسط الشدة:</translation>
    </message>
    <message>
        <source>Peak intensity:</source>
        <translation>ذروة الشدة:</translation>
    </message>
    <message>
        <source>Spectrum width:</source>
        <translation>عرض الطيف:</translation>
    </message>
    <message>
        <source>&lt;b&gt;Histogram position&lt;/b&gt;</source>
        <translation>&lt;b&gt;موضع المدرج التكراري&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Intensity:</source>
        <translation>الشدة:</translation>
    </message>
    <message>
        <source>No</source>
        <extracomment>Value shown while no histogram level is selected: none</extracomment>
        <translation>لا يوجد</translation>
    </message>
    <message>
        <source>Pixel count:</source>
        <translation>عدد البكسلات:</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>تصدير إلى CSV</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>الوصف</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>الجهاز</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>معرّف الشريحة</translation>
    </message>
    <message>
        <source>Black level</source>
        <translation>مستوى الأسود</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>الكسب</translation>
    </message>
    <message>
        <source>Discharge energy</source>
        <translation>طاقة التفريغ</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>التردد</translation>
    </message>
    <message>
        <source>Power level</source>
        <translation>مستوى القدرة</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>الرئيسي</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>الطيف</translation>
    </message>
    <message>
        <source>Isoline</source>
        <translation>خط التساوي</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>معلومات</translation>
    </message>
    <message>
        <source>Device information</source>
        <translation>معلومات الجهاز</translation>
    </message>
    <message>
        <source>Angle (degree)</source>
        <translation>الزاوية (بالدرجات)</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>المسافة</translation>
    </message>
    <message>
        <source>finger</source>
        <translation>إصبع</translation>
    </message>
    <message>
        <source>All sectors</source>
        <translation>جميع القطاعات</translation>
    </message>
    <message>
        <source>Inner contour</source>
        <translation>المحيط الداخلي</translation>
    </message>
    <message>
        <source>Outer contour</source>
        <translation>المحيط الخارجي</translation>
    </message>
    <message>
        <source>Glow width</source>
        <translation>عرض التوهج</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>الصورة كاملة</translation>
    </message>
    <message>
        <source>Save finger picture</source>
        <translation>حفظ صورة الإصبع</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>ملفات PNG (*.png)</translation>
    </message>
    <message>
        <source>Can&apos;t write %1.</source>
        <translation>تتعذر كتابة %1.</translation>
    </message>
    <message>
        <source>The CSV file could not be written.</source>
        <translation>تعذرت كتابة ملف CSV.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Area&lt;/b&gt; - Amount of light quanta generated by the subject in computer units - pixels.</source>
        <translation>&lt;b&gt;المساحة&lt;/b&gt; - كمية كمّات الضوء التي يولدها الجسم بوحدات حاسوبية، أي البكسلات.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Area (C)&lt;/b&gt; - ratio of Area or ORA-gram glow to the Area of glow of calibration cylinder (for sector or whole image).</source>
        <translation>&lt;b&gt;المساحة (م)&lt;/b&gt; - نسبة مساحة توهج صورة ORA إلى مساحة توهج أسطوانة المعايرة (للقطاع أو للصورة كاملة).</translation>
    </message>
    <message>
        <source>&lt;b&gt;Normalized area &lt;/b&gt;- the ratio of ORA-gram area to the area of the inner oval.</source>
        <translation>&lt;b&gt;المساحة المعيارية &lt;/b&gt;- نسبة مساحة صورة ORA إلى مساحة الشكل البيضاوي الداخلي.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Intensity&lt;/b&gt; - Averaged Energy of light emission in computer units.</source>
        <translation>&lt;b&gt;الشدة&lt;/b&gt; - متوسط طاقة الانبعاث الضوئي بوحدات حاسوبية.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Inner noise&lt;/b&gt; - Amount of light in the inner contour of the ORA-gram – characteristic of the organism activity.</source>
        <translation>&lt;b&gt;الضوضاء الداخلية&lt;/b&gt; - كمية الضوء داخل المحيط الداخلي لصورة ORA، وهي مؤشر على نشاط الجسم.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Energy&lt;/b&gt; - Energy of light in 10&lt;sup&gt;-2&lt;/sup&gt; Joules.</source>
        <translation>&lt;b&gt;الطاقة&lt;/b&gt; - طاقة الضوء بوحدة ‎10&lt;sup&gt;-2&lt;/sup&gt; جول.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Energy (C)&lt;/b&gt; - energy corrected to sectors angular size.</source>
        <translation>&lt;b&gt;الطاقة (م)&lt;/b&gt; - الطاقة المصححة وفقاً للحجم الزاوي للقطاعات.</translation>
    </message>
    <message>
        <source>&lt;b&gt;EC (Entropy coefficient)&lt;/b&gt; - the ratio of ORA-gram external contour to the internal contour.</source>
        <translation>&lt;b&gt;م.إ (معامل الإنتروبيا)&lt;/b&gt; - نسبة المحيط الخارجي لصورة ORA إلى المحيط الداخلي.</translation>
    </message>
    <message>
        <source>&lt;b&gt;FC (Form Coefficient)&lt;/b&gt; - is calculated according to the formula: FC = aL&lt;sup&gt;2&lt;/sup&gt;/S, where L is the length of the ORA-gram external contour and S is the ORA-gram area.</source>
        <translation>&lt;b&gt;م.ش (معامل الشكل)&lt;/b&gt; - يُحسب وفق الصيغة: م.ش = aL&lt;sup&gt;2&lt;/sup&gt;/S، حيث L طول المحيط الخارجي لصورة ORA وS مساحة صورة ORA.</translation>
    </message>
    <message>
        <source>Norms of the calculated parameters for sector or whole image.</source>
        <translation>المعايير الطبيعية للمعاملات المحسوبة للقطاع أو للصورة كاملة.</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>القيمة</translation>
    </message>
    <message>
        <source>Energy (C)</source>
        <translation>الطاقة (م)</translation>
    </message>
    <message>
        <source>Very low</source>
        <translation>منخفض جداً</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>منخفض</translation>
    </message>
    <message>
        <source>Optimal</source>
        <translation>مثالي</translation>
    </message>
    <message>
        <source>Hightened</source>
        <translation>مرتفع نسبياً</translation>
    </message>
    <message>
        <source>High</source>
        <translation>مرتفع</translation>
    </message>
</context>
<context>
    <name>ViewLogsWindow</name>
    <message>
        <source>View logs</source>
        <translation>عرض السجلات</translation>
    </message>
    <message>
        <source>Type to search...</source>
        <translation>اكتب للبحث...</translation>
    </message>
    <message>
        <source>Search forward</source>
        <translation>البحث للأمام</translation>
    </message>
    <message>
        <source>Search backwards</source>
        <translation>البحث للخلف</translation>
    </message>
    <message>
        <source>Case sensitive</source>
        <translation>مطابقة حالة الأحرف</translation>
    </message>
    <message>
        <source>Whole words</source>
        <translation>الكلمات الكاملة</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>مسح الكل</translation>
    </message>
</context>
<context>
    <name>ZelGlimora</name>
    <message>
        <source>Black level [0..255]</source>
        <translation>مستوى الأسود [0..255]</translation>
    </message>
    <message>
        <source>Gain [0..255]</source>
        <translation>الكسب [0..255]</translation>
    </message>
    <message>
        <source>Discharge energy [0..255]</source>
        <translation>طاقة التفريغ [0..255]</translation>
    </message>
    <message>
        <source>Frequency, x100 Hz</source>
        <translation>التردد، x100 هرتز</translation>
    </message>
</context>
<context>
    <name>ZelGlimora2</name>
    <message>
        <source>Power level [0..100]</source>
        <translation>مستوى القدرة [0..100]</translation>
    </message>
</context>
<context>
    <name>cardEditDialog</name>
    <message>
        <source>Add Person</source>
        <translation>إضافة شخص</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>الجنس</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>ذكر</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>أنثى</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>تاريخ الميلاد</translation>
    </message>
    <message>
        <source>Add a Note</source>
        <translation>إضافة ملاحظة</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>إضافة</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>تحرير</translation>
    </message>
    <message>
        <source>Edit Person</source>
        <translation>تحرير بيانات الشخص</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>يرجى إدخال الاسم</translation>
    </message>
</context>
<context>
    <name>cardLabelsDialog</name>
    <message>
        <source>Labels</source>
        <translation>العلامات</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>إضافة</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>تحرير</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>سؤال</translation>
    </message>
    <message>
        <source>Delete label ?</source>
        <translation>هل تريد حذف العلامة؟</translation>
    </message>
</context>
<context>
    <name>common</name>
    <message>
        <source>×10&lt;sup&gt;-2&lt;/sup&gt;</source>
        <translation>‎×10&lt;sup&gt;-2&lt;/sup&gt;</translation>
    </message>
    <message>
        <source>×10ˉ²</source>
        <translation>‎×10ˉ²</translation>
    </message>
    <message>
        <source>Joules</source>
        <translation>جول</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>الطاقة</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>التوازن</translation>
    </message>
    <message>
        <source>No web browser could open the page. Please open this address yourself:</source>
        <translation>تعذر على أي متصفح ويب فتح الصفحة. يرجى فتح هذا العنوان بنفسك:</translation>
    </message>
    <message>
        <source>The birthday %1 is after today.</source>
        <translation>تاريخ الميلاد %1 بعد تاريخ اليوم.</translation>
    </message>
    <message>
        <source>No video player could open the video. Please open this file yourself:</source>
        <translation>لم يتمكن أي مشغل فيديو من فتح الفيديو. يرجى فتح هذا الملف بنفسك:</translation>
    </message>
</context>
<context>
    <name>editCardLabelDialog</name>
    <message>
        <source>Edit label</source>
        <translation>تحرير العلامة</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>اللون</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>يرجى إدخال الاسم</translation>
    </message>
</context>
<context>
    <name>fingercheck</name>
    <message>
        <source>Please verify that both fingers are positioned correctly - sizes of the images are too different.</source>
        <translation>يرجى التأكد من أن كلا الإصبعين في الموضع الصحيح، فأحجام الصور مختلفة جداً.</translation>
    </message>
    <message>
        <source>Please verify that %1 and %2 fingers are pressed with equal force and in correct position - sizes of the images are too different.</source>
        <translation>يرجى التأكد من أن الإصبعين (%1 و%2) مضغوطان بقوة متساوية وفي الموضع الصحيح، فأحجام الصور مختلفة جداً.</translation>
    </message>
    <message>
        <source>Please check the pressure and correct positioning of the %1 fingers on the electrode. Inscribed ellipse size of the thumb should not be smaller than of the other fingers.</source>
        <translation>يرجى التحقق من الضغط ومن وضع أصابع اليد (%1) على القطب بشكل صحيح. يجب ألا يكون حجم القطع الناقص المرسوم داخل صورة الإبهام أصغر منه لدى الأصابع الأخرى.</translation>
    </message>
    <message>
        <source>Please check the pressure and correct positioning of the %1 fore, middle and ring fingers on the electrode. Sizes of the inscribed ellipse should be almost equal.</source>
        <translation>يرجى التحقق من الضغط ومن وضع السبابة والوسطى والبنصر لليد (%1) على القطب بشكل صحيح. يجب أن تكون أحجام القطوع الناقصة المرسومة متساوية تقريباً.</translation>
    </message>
    <message>
        <source>Please check the pressure and correct positioning of the %1 fingers on the electrode. Inscribed ellipse size of the little finger should not be bigger than of the other fingers.</source>
        <translation>يرجى التحقق من الضغط ومن وضع أصابع اليد (%1) على القطب بشكل صحيح. يجب ألا يكون حجم القطع الناقص المرسوم داخل صورة الخنصر أكبر منه لدى الأصابع الأخرى.</translation>
    </message>
    <message>
        <source>Please check the vertical position of the blue line of %1 finger(s).</source>
        <translation>يرجى التحقق من الموضع العمودي للخط الأزرق للأصابع: %1.</translation>
    </message>
    <message>
        <source>left and right</source>
        <translation>اليسرى واليمنى</translation>
    </message>
    <message>
        <source>left</source>
        <translation>اليسرى</translation>
    </message>
    <message>
        <source>right</source>
        <translation>اليمنى</translation>
    </message>
</context>
</TS>
