<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AnalysisParams</name>
    <message>
        <source>Stress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Energy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Organs balance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Organs disbalance, %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balance left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balance right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left disbalance organs count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right disbalance organs count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disbalance organs count power</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left energy domination</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right energy domination</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of organs in disbalance, N</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Averaged disbalance energy,</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AnalysisZonesList</name>
    <message>
        <source>Low</source>
        <comment>Stress</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Stress</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Increased</source>
        <comment>Stress</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High</source>
        <comment>Stress</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Very high</source>
        <comment>Stress</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Excessive</source>
        <comment>Stress</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Energy</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lowered</source>
        <comment>Energy</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Energy</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heightened</source>
        <comment>Energy</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High</source>
        <comment>Energy</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Very low</source>
        <comment>Balance</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Balance</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Balance</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High</source>
        <comment>Balance</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High dominance of left hand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medium</source>
        <comment>Balance</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medium dominance of left hand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medium dominance of right hand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High dominance of right hand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High</source>
        <comment>Number of organs in disbalance</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medium</source>
        <comment>Number of organs in disbalance</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Number of organs in disbalance</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High</source>
        <comment>Disbalance energy</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medium</source>
        <comment>Disbalance energy</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Disbalance energy</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Doshas</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lowered</source>
        <comment>Doshas</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Doshas</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heightened</source>
        <comment>Doshas</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High</source>
        <comment>Doshas</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AppEngine</name>
    <message>
        <source>Show debug information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Session document to open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>YYYY</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChakraInfo</name>
    <message>
        <source>Number of chakra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name of chakra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name of center</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Projection onto physical level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key words</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Element</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Energy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Controlled feeling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Psychological aspects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Physical aspects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Functional manifestations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An effect from working with chakra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alternative color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChakraInformation</name>
    <message>
        <source>Muladhara</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spine ending between anus and genitals, perineum area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vital force, power, stamina</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Earth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>energy of Earth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sense of smell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>safety, prudence, patience</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>adrenal gland, skeleton, backbone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>movement functions, endurance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>strengthening of the immunity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>reproductive systems, pelvis area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Svadhisthana</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>orange</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4-6 cm below the navel, at pubic bone level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>attractiveness, material creativity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Water</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>energy of life</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>taste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>passion, self-appraisal, fear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>digestive apparatus, bowels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sexual power, will of destruction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>spiritual growth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>adrenal gland, bones, teeth, nails</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manipura</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>yellow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5-7 cm above the navel, solar plexus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>will, persistence, power, resolution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>morality</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vision</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>self-expression, self-affirmation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stomach, pancreas, excretory glands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>coordination of movements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>enhancement of viability</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pancreas, liver, digestive system</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anahata</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>thorax centre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>love, kindness, compassion, harmony</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Air</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>love</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tactile organs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>obligation, responsibility, empathy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cardiovascular system, circulation of the blood</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>love to oneself and others</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>feelings and emotions control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vishuddha</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>azure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>base of neck, thymus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>creativity, harmony, composure, self-actualization</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ether</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>creativity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hearing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>emotion, inspiration, creation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>spinal cord, throat, neck</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>breathing, sigh and utterance of sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>calmness, purity, clearness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>thyroid, neck, throat, voice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ajna</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the centre of brain, epiphysis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wisdom, will</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mind, intuition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>intuition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>reason, will, intellect, logic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>brain, hypophysis, hypothalamus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ability to create visions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>understanding the essence of things</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pituitary and Pineal glands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sahasrara</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>violet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>top of the head, vertex</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cosmic perception, super consciousness, unity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>will, consciousness, creativity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>collective mind</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>spirituality, wisdom, enlightenment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>brain, pineal gland, skin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>superior abstract and philosophical thinking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>acquisition of abilities to super-consciousness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hypothalamus, cerebrum, right brain hemisphere</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nervous system center %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Autonomic Nervous System Centers ANS Centers&lt;/b&gt;&lt;br&gt;&lt;span&gt;&amp;nbsp;&lt;/span&gt;&lt;br&gt;1. &lt;b&gt;Organs and Systems under control:&lt;/b&gt; reproductive systems, pelvis area, legs, large intestine, kidneys, bladder.&lt;br&gt;&lt;b&gt;Psychological aspects:&lt;/b&gt; safety, survival, stability, patience, material needs.&lt;br&gt;2. &lt;b&gt;Organs and Systems under control:&lt;/b&gt; adrenal gland, bones, teeth, nails, small intestine, lower back.&lt;br&gt;&lt;b&gt;Psychological aspects:&lt;/b&gt; passion, self-appraisal, fear, sexuality, relations with others.&lt;br&gt;3. &lt;b&gt;Organs and Systems under control:&lt;/b&gt; pancreas, liver, digestive system, stomach, gallbladder, spleen.&lt;br&gt;&lt;b&gt;Psychological aspects:&lt;/b&gt; self-expression, self-affirmation, will, personal power.&lt;br&gt;4. &lt;b&gt;Organs and Systems under control:&lt;/b&gt; cardiovascular system, circulation of the blood, lungs, thymus, arms.&lt;br&gt;&lt;b&gt;Physical aspects:&lt;/b&gt; heart rhythm, blood pressure, breathing.&lt;br&gt;5. &lt;b&gt;Organs and Systems under control:&lt;/b&gt; thyroid, neck, throat, voice, upper respiratory tract.&lt;br&gt;&lt;b&gt;Psychological aspects:&lt;/b&gt; emotion, inspiration, creation, communication.&lt;br&gt;6. &lt;b&gt;Organs and Systems under control:&lt;/b&gt; pituitary and pineal glands, eyes, ears, nose.&lt;br&gt;&lt;b&gt;Psychological aspects:&lt;/b&gt; reason, will, intellect, logic, intuition.&lt;br&gt;7. &lt;b&gt;Organs and Systems under control:&lt;/b&gt; hypothalamus, cerebrum, right brain hemisphere, central nervous system.&lt;br&gt;&lt;b&gt;Psychological aspects:&lt;/b&gt; spirituality, wisdom, integrity of the personality.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Psychosomatic approach. Connection of energetic state of organs with psychological state.&lt;br&gt;The size of a centre on the chart shows its energy; the balance between its left and right parts shows how evenly that energy is spent.&lt;br&gt;The corridors of the chart: grey or green - norm; yellow - average deviation; red - high deviation.&lt;br&gt;The left side reflects social life (extraversion), the right side private life (introversion).&lt;br&gt;&lt;span&gt;&amp;nbsp;&lt;/span&gt;&lt;br&gt;&lt;font color=&quot;#d31145&quot;&gt;Chakra 1 - Red&lt;/font&gt;&lt;br&gt;Extreme introversion: fear of the future, insecurity.&lt;br&gt;Extreme extraversion: greed, striving for material security.&lt;br&gt;&lt;font color=&quot;#e87d1d&quot;&gt;Chakra 2 - Orange&lt;/font&gt;&lt;br&gt;Extreme introversion: guilt, low self-appraisal.&lt;br&gt;Extreme extraversion: dependence on pleasure and on others&apos; approval.&lt;br&gt;&lt;font color=&quot;#fff353&quot;&gt;Chakra 3 - Yellow&lt;/font&gt;&lt;br&gt;Extreme introversion: self-doubt, lack of will.&lt;br&gt;Extreme extraversion: striving for power and control.&lt;br&gt;&lt;font color=&quot;#00a14b&quot;&gt;Chakra 4 - Green&lt;/font&gt;&lt;br&gt;Extreme introversion: loneliness, closed feelings.&lt;br&gt;Extreme extraversion: self-sacrifice, dependence on relations.&lt;br&gt;&lt;font color=&quot;#0096d6&quot;&gt;Chakra 5 - Light blue&lt;/font&gt;&lt;br&gt;Extreme introversion: difficulty in expressing oneself.&lt;br&gt;Extreme extraversion: talkativeness, imposing one&apos;s opinion.&lt;br&gt;&lt;font color=&quot;#004693&quot;&gt;Chakra 6 - Blue&lt;/font&gt;&lt;br&gt;Extreme introversion: withdrawal into one&apos;s own ideas.&lt;br&gt;Extreme extraversion: excessive rationality, distrust of intuition.&lt;br&gt;&lt;font color=&quot;#4516a0&quot;&gt;Chakra 7 - Magenta&lt;/font&gt;&lt;br&gt;Extreme introversion: detachment from the world.&lt;br&gt;Extreme extraversion: fanaticism, loss of touch with reality.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChakraParam</name>
    <message>
        <source>Energy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asymmetry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChakraParams</name>
    <message>
        <source>Alignment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average energy</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CustomMessageForm</name>
    <message>
        <source>title text-bright</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>text-bright</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don&apos;t show this message again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DataFile</name>
    <message>
        <source>%1 is no session document: it has no &quot;%2&quot; node.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Energy field</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Front</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Energy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Energy deviation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yin Yang</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yang</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Organs and systems</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Organ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fingers and sectors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sector</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Energy L</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Energy R</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Form factor L</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Form factor R</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>M</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DateComboWidget</name>
    <message>
        <source>DD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>YYYY</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DatefilterPopup</name>
    <message>
        <source>Date filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>btn-success</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>btn-danger</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DeviceConfigForm</name>
    <message>
        <source>Device configuration</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DoshaInfo</name>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Associated with the elements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Governs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connected with the following organs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Characteristics of imbalance may include</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To balance, Ayurveda recommends</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Energy deviation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DoshaInformation</name>
    <message>
        <source>Vata</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>air and ether (space)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>movement, including breathing, circulation, and nerve impulses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>colon, brain, thighs, bones, kidney, urinary bladder, pancreas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>anxiety, insomnia, dry skin, and digestive issues</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>warm and nourishing foods, routine, and practices that promote grounding and relaxation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pitta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fire and water</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>digestion, metabolism, and energy production</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>small intestine, liver, spleen, gallbladder, kidney, heart, pancreas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>irritability, inflammation, acidity, and skin issues</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cooling and soothing foods, mindfulness, and activities that promote a calm and composed state</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kapha</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>earth and water</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>structure and lubrication in the body</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stomach, lungs, pericardium, triple warmer, urinary bladder, pancreas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lethargy, weight gain, congestion, and respiratory issues</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>warm and light foods, regular exercise, and activities that promote stimulation and warmth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ayurveda, an ancient system of medicine that originated in India, recognizes three fundamental energies or doshas: Vata, Pitta and Kapha. Each dosha is a combination of two of the five elements and governs its own functions of body and mind. Every person is born with a unique proportion of the three doshas, the constitution called Prakriti. When the doshas move away from this natural balance, the imbalance is held to cause health issues.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DownloadSource</name>
    <message>
        <source>Can&apos;t write %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The service sent no valid data.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Finger names</name>
    <message>
        <source>Whole image</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FingerParam</name>
    <message>
        <source>Sector</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Area (C)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inner area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inner noise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inner noise (%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Norm area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outer contour area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Energy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Energy (C)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Noise level</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FingerSector</name>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start angle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End angle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Area (C)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inner area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inner noise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inner noise (%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Norm area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outer contour area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Energy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Energy (C)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start contour index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End contour index</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FingerType</name>
    <message>
        <source>Right thumb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right fore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right middle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right ring</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right little</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left thumb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left fore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left middle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left ring</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left little</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right thumb finger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right fore finger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right middle finger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right ring finger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right little finger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left thumb finger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left fore finger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left middle finger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left ring finger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left little finger</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GMDDocumentModel</name>
    <message>
        <source>Parameter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImageHistogramWidgetPrivate</name>
    <message>
        <source>Pixel count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>Langname</source>
        <translation>Español</translation>
    </message>
</context>
<context>
    <name>LegendWidget</name>
    <message>
        <source>Legend</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LinePlotWidgetPrivate</name>
    <message>
        <source>Min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mid</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LoginDialog</name>
    <message>
        <source>Login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remember me</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don&apos;t need to connect?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Work offline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete my account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forgot password?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter password</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LoginManager</name>
    <message>
        <source>Can&apos;t init data source.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error connect to server. Please check internet connection.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid login or password. Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Incorrect password, please try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are using old version of %1 software. Please update your %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please check internet connection.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The service refused the login (error %1).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LonePlotScaleDialog</name>
    <message>
        <source>Y Axis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Log out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MonthNames</name>
    <message>
        <source>Jan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apr</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>May</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jun</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jul</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aug</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sep</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oct</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nov</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dec</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NewExperimentWindow</name>
    <message>
        <source>New experiment</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OrgansParams</name>
    <message>
        <source>Yin of Heart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Element: Fire&lt;br /&gt;Control:&lt;br /&gt;- Cardiovascular system&lt;br /&gt;- Cerebral cortex&lt;br /&gt;- Hypothalamus and hypophysis&lt;br /&gt;- Vegetative organs&lt;br /&gt;- Perspiration, smell perception&lt;br /&gt;- Max – 11-13 h; min – 23-1 h&lt;!-- sep --&gt;It rules: blood circulation, the vessels and the mind. Imbalances show as palpitations, restless sleep, anxiety and excitability. Balanced, it gives joy, clear thinking and calm.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yin of Lungs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Element: Metal&lt;br /&gt;Control:&lt;br /&gt;- Respiratory system&lt;br /&gt;- Skin and body hair&lt;br /&gt;- Nose and throat&lt;br /&gt;- Max – 3-5 h; min – 15-17 h&lt;!-- sep --&gt;Physical Imbalances: cough, shortness of breath, frequent colds, dry skin. Emotional Imbalances: sadness, grief, withdrawal. Balanced: deep breathing, openness and the ability to let go.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yin of Liver</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Element: Wood&lt;br /&gt;Control:&lt;br /&gt;- Liver and bile production&lt;br /&gt;- Muscles and tendons&lt;br /&gt;- Eyes and vision&lt;br /&gt;- Max – 1-3 h; min – 13-15 h&lt;!-- sep --&gt;Physical Imbalances: tension of muscles, headaches, problems of digestion and vision. Emotional Imbalances: anger, irritability, frustration. Balanced: flexibility, planning and decisiveness.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yin of Spleen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Element: Earth&lt;br /&gt;Control:&lt;br /&gt;- Spleen and pancreas&lt;br /&gt;- Digestion and assimilation&lt;br /&gt;- Connective tissue&lt;br /&gt;- Max – 9-11 h; min – 21-23 h&lt;!-- sep --&gt;Physical Imbalances: weak digestion, fatigue, heaviness, swelling. Emotional Imbalances: worry, overthinking. Balanced: stability, concentration and care.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yin of Kidneys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Element: Water&lt;br /&gt;Control:&lt;br /&gt;- Kidneys and urinary system&lt;br /&gt;- Bones, teeth and hearing&lt;br /&gt;- Reproductive system&lt;br /&gt;- Max – 17-19 h; min – 5-7 h&lt;!-- sep --&gt;Physical Imbalances: lower back pain, cold limbs, tiredness, problems of hearing. Emotional Imbalances: fear, insecurity. Balanced: endurance, will and vitality.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yin of Pericardium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Element: Fire&lt;br /&gt;Control:&lt;br /&gt;- Protection of the heart&lt;br /&gt;- Circulation and sexual function&lt;br /&gt;- Emotional relations&lt;br /&gt;- Max – 19-21 h; min – 7-9 h&lt;!-- sep --&gt;Physical Imbalances: chest tightness, disturbed circulation. Emotional Imbalances: vulnerability, difficulty in relations. Balanced: warmth, openness and trust.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yang of Small intestine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Element: Fire&lt;br /&gt;Control:&lt;br /&gt;- Small intestine&lt;br /&gt;- Separation of the pure from the impure&lt;br /&gt;- Shoulders and neck&lt;br /&gt;- Max – 13-15 h; min – 1-3 h&lt;!-- sep --&gt;Physical Imbalances: bloating, poor absorption, pain of shoulders and neck. Emotional Imbalances: confusion, indecision. Balanced: clear judgement and discernment.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yang of Large intestine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Element: Metal&lt;br /&gt;Control:&lt;br /&gt;- Large intestine&lt;br /&gt;- Elimination&lt;br /&gt;- Skin, nose and teeth&lt;br /&gt;- Max – 5-7 h; min – 17-19 h&lt;!-- sep --&gt;Physical Imbalances: constipation or diarrhoea, skin problems, sinus trouble. Emotional Imbalances: holding on, stubbornness. Balanced: release and renewal.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yang of Gallbladder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Element: Wood&lt;br /&gt;Control:&lt;br /&gt;- Gallbladder and bile&lt;br /&gt;- Sides of the body and joints&lt;br /&gt;- Sleep&lt;br /&gt;- Max – 23-1 h; min – 11-13 h&lt;!-- sep --&gt;Physical Imbalances: digestion of fats, headaches at the temples, stiff joints. Emotional Imbalances: indecision, resentment. Balanced: courage and good judgement.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yang of Stomach</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Element: Earth&lt;br /&gt;Control:&lt;br /&gt;- Stomach&lt;br /&gt;- Appetite and digestion&lt;br /&gt;- Front of the body&lt;br /&gt;- Max – 7-9 h; min – 19-21 h&lt;!-- sep --&gt;Physical Imbalances: heartburn, nausea, disturbed appetite. Emotional Imbalances: anxiety, dissatisfaction. Balanced: groundedness and contentment.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yang of Triple warmer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Element: Fire&lt;br /&gt;Control:&lt;br /&gt;- Body temperature&lt;br /&gt;- Water metabolism&lt;br /&gt;- Endocrine balance&lt;br /&gt;- Max – 21-23 h; min – 9-11 h&lt;!-- sep --&gt;Physical Imbalances: chills or heat, swelling, hormonal disturbances. Emotional Imbalances: overwhelm, lack of harmony. Balanced: adaptability and inner harmony.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yang of Bladder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Element: Water&lt;br /&gt;Control:&lt;br /&gt;- Bladder&lt;br /&gt;- Back and spine&lt;br /&gt;- Autonomic nervous system&lt;br /&gt;- Max – 3pm – 5pm&lt;!-- sep --&gt;Physical Imbalances: back pain, frequent urination, tension along the spine. Emotional Imbalances: restlessness, jealousy. Balanced: perseverance and calm.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ParamsExportDialog</name>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yin Yang</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Organs and systems</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fingers and sectors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please check at least one option</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not enough free disk space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 requires additional free space. Please free up more disk space by deleting old or unnecessary files.

Free space %2 (%3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QCoreApplication</name>
    <message>
        <source>GB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KB</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QuickInfoWidget</name>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RColorPicker</name>
    <message>
        <source>Select...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RColorPickerPopup</name>
    <message>
        <source>Standard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More...</source>
        <translation type="unfinished"></translation>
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
        <translation>pv_energy_full_es.html</translation>
    </message>
    <message>
        <source>pv_compare.html</source>
        <translation>pv_compare.html</translation>
    </message>
</context>
<context>
    <name>SelectDirDialog</name>
    <message>
        <source>New folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter folder name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select valid directory</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZelEmulator</name>
    <message>
        <source>Battery</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fan on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fan timeout</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZelGlimora</name>
    <message>
        <source>Black level [0..255]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gain [0..255]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discharge energy [0..255]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frequency, x100 Hz</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZelGlimora2</name>
    <message>
        <source>Power level [0..100]</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZelGlimora3</name>
    <message>
        <source>Chip ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Black level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sync</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Battery</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fan on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fan timeout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left cut</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>common</name>
    <message>
        <source>×10&lt;sup&gt;-2&lt;/sup&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>×10ˉ²</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Joules</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Energy</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
