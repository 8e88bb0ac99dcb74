<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>AddLabelDialog</name>
    <message>
        <source>Please enter label</source>
        <translation>라벨을 입력하십시오</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>라벨</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>위치</translation>
    </message>
    <message>
        <source> hour</source>
        <translation> 시간</translation>
    </message>
    <message>
        <source> minute</source>
        <translation> 분</translation>
    </message>
    <message>
        <source> second</source>
        <translation> 초</translation>
    </message>
    <message>
        <source>Edit label</source>
        <translation>라벨 편집</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>이름을 입력하십시오</translation>
    </message>
</context>
<context>
    <name>AnalysisParams</name>
    <message>
        <source>Stress</source>
        <translation>스트레스</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>에너지</translation>
    </message>
    <message>
        <source>Organs balance</source>
        <translation>기관 균형</translation>
    </message>
    <message>
        <source>Organs disbalance, %</source>
        <translation>기관 불균형, %</translation>
    </message>
    <message>
        <source>Balance left</source>
        <translation>왼쪽 균형</translation>
    </message>
    <message>
        <source>Balance right</source>
        <translation>오른쪽 균형</translation>
    </message>
    <message>
        <source>Left disbalance organs count</source>
        <translation>왼쪽 불균형 기관 수</translation>
    </message>
    <message>
        <source>Right disbalance organs count</source>
        <translation>오른쪽 불균형 기관 수</translation>
    </message>
    <message>
        <source>Disbalance organs count power</source>
        <translation>불균형 기관 수 강도</translation>
    </message>
    <message>
        <source>Left energy domination</source>
        <translation>왼쪽 에너지 우세</translation>
    </message>
    <message>
        <source>Right energy domination</source>
        <translation>오른쪽 에너지 우세</translation>
    </message>
    <message>
        <source>Number of organs in disbalance, N</source>
        <translation>불균형 기관 수, N</translation>
    </message>
    <message>
        <source>Averaged disbalance energy,</source>
        <translation>평균 불균형 에너지,</translation>
    </message>
</context>
<context>
    <name>AnalysisZonesList</name>
    <message>
        <source>Low</source>
        <comment>Stress</comment>
        <translation>낮음</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Stress</comment>
        <translation>최적</translation>
    </message>
    <message>
        <source>Increased</source>
        <comment>Stress</comment>
        <translation>약간 높음</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Stress</comment>
        <translation>높음</translation>
    </message>
    <message>
        <source>Very high</source>
        <comment>Stress</comment>
        <translation>매우 높음</translation>
    </message>
    <message>
        <source>Excessive</source>
        <comment>Stress</comment>
        <translation>과도함</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Energy</comment>
        <translation>낮음</translation>
    </message>
    <message>
        <source>Lowered</source>
        <comment>Energy</comment>
        <translation>약간 낮음</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Energy</comment>
        <translation>최적</translation>
    </message>
    <message>
        <source>Heightened</source>
        <comment>Energy</comment>
        <translation>약간 높음</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Energy</comment>
        <translation>높음</translation>
    </message>
    <message>
        <source>Very low</source>
        <comment>Balance</comment>
        <translation>매우 낮음</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Balance</comment>
        <translation>낮음</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Balance</comment>
        <translation>최적</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Balance</comment>
        <translation>높음</translation>
    </message>
    <message>
        <source>High dominance of left hand</source>
        <translation>왼손 우세 높음</translation>
    </message>
    <message>
        <source>Medium</source>
        <comment>Balance</comment>
        <translation>중간</translation>
    </message>
    <message>
        <source>Medium dominance of left hand</source>
        <translation>왼손 우세 중간</translation>
    </message>
    <message>
        <source>Medium dominance of right hand</source>
        <translation>오른손 우세 중간</translation>
    </message>
    <message>
        <source>High dominance of right hand</source>
        <translation>오른손 우세 높음</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Number of organs in disbalance</comment>
        <translation>높음</translation>
    </message>
    <message>
        <source>Medium</source>
        <comment>Number of organs in disbalance</comment>
        <translation>중간</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Number of organs in disbalance</comment>
        <translation>최적</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Disbalance energy</comment>
        <translation>높음</translation>
    </message>
    <message>
        <source>Medium</source>
        <comment>Disbalance energy</comment>
        <translation>중간</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Disbalance energy</comment>
        <translation>최적</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>도샤</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Doshas</comment>
        <translation>낮음</translation>
    </message>
    <message>
        <source>Lowered</source>
        <comment>Doshas</comment>
        <translation>약간 낮음</translation>
    </message>
    <message>
        <source>Optimal</source>
        <comment>Doshas</comment>
        <translation>최적</translation>
    </message>
    <message>
        <source>Heightened</source>
        <comment>Doshas</comment>
        <translation>약간 높음</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Doshas</comment>
        <translation>높음</translation>
    </message>
</context>
<context>
    <name>AppConfig</name>
    <message>
        <source>Can&apos;t write the settings file %1: %2</source>
        <translation>설정 파일 %1에 쓸 수 없습니다: %2</translation>
    </message>
    <message>
        <source>the text came out incomplete; the disk may be full</source>
        <translation>기록된 텍스트가 불완전합니다. 디스크가 가득 찼을 수 있습니다</translation>
    </message>
</context>
<context>
    <name>AppEngine</name>
    <message>
        <source>Show debug information</source>
        <translation>디버그 정보 표시</translation>
    </message>
    <message>
        <source>Session document to open</source>
        <translation>열 측정 파일</translation>
    </message>
    <message>
        <source>DD</source>
        <translation>일</translation>
    </message>
    <message>
        <source>MM</source>
        <translation>월</translation>
    </message>
    <message>
        <source>YYYY</source>
        <translation>년</translation>
    </message>
    <message>
        <source>The data folder %1 can&apos;t be written. Settings, the log, the caches and the remembered login are not kept; the program goes on without them.</source>
        <translation>데이터 폴더 %1에 쓸 수 없습니다. 설정, 로그, 캐시 및 저장된 로그인 정보가 보존되지 않으며, 프로그램은 이들 없이 계속 실행됩니다.</translation>
    </message>
</context>
<context>
    <name>AppEngineWidgets</name>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>Your changes apply until the program ends. They are saved with the next change or when the program closes, once the file can be written.</source>
        <translation>변경 사항은 프로그램이 종료될 때까지 적용됩니다. 파일에 쓸 수 있게 되면 다음 변경 시 또는 프로그램을 닫을 때 저장됩니다.</translation>
    </message>
</context>
<context>
    <name>AuraDetailsWidget</name>
    <message>
        <source>Energy View Details</source>
        <translation>에너지 보기 세부 정보</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>면적</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>에너지</translation>
    </message>
    <message>
        <source>Average glow intensity</source>
        <translation>평균 발광 강도</translation>
    </message>
    <message>
        <source>Hover over each energy view image to select an organ or system to view.</source>
        <translation>각 에너지 보기 이미지 위에 마우스를 올려 볼 기관 또는 계통을 선택하십시오.</translation>
    </message>
</context>
<context>
    <name>AuraWidgetPrivate</name>
    <message>
        <source>Left</source>
        <translation>왼쪽</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>정면</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>오른쪽</translation>
    </message>
</context>
<context>
    <name>BAWindow</name>
    <message>
        <source>Energy</source>
        <translation>에너지</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>그림으로 저장</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>비교</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>차크라</translation>
    </message>
    <message>
        <source>See balanced view</source>
        <translation>균형 보기</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>설명</translation>
    </message>
    <message>
        <source>Energy field</source>
        <translation>에너지장</translation>
    </message>
    <message>
        <source>Hover over each Chakra to see description</source>
        <translation>각 차크라 위에 마우스를 올리면 설명이 표시됩니다</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>이전</translation>
    </message>
    <message>
        <source>Before - %1</source>
        <translation>이전 - %1</translation>
    </message>
    <message>
        <source>After - %1</source>
        <translation>이후 - %1</translation>
    </message>
    <message>
        <source>Save energy field</source>
        <translation>에너지장 저장</translation>
    </message>
    <message>
        <source>(energy field)</source>
        <translation>(에너지장)</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG 파일 (*.png)</translation>
    </message>
    <message>
        <source>(chakras)</source>
        <translation>(차크라)</translation>
    </message>
    <message>
        <source>Compare chakras</source>
        <translation>차크라 비교</translation>
    </message>
    <message>
        <source>Compare fields</source>
        <translation>에너지장 비교</translation>
    </message>
</context>
<context>
    <name>BalanceWidget</name>
    <message>
        <source>All systems</source>
        <translation>모든 계통</translation>
    </message>
</context>
<context>
    <name>BiorhythmsForm</name>
    <message>
        <source>Physical cycle</source>
        <translation>신체 주기</translation>
    </message>
    <message>
        <source>Emotional cycle</source>
        <translation>감정 주기</translation>
    </message>
    <message>
        <source>Intellectual cycle</source>
        <translation>지성 주기</translation>
    </message>
    <message>
        <source>Biorhythms</source>
        <translation>바이오리듬</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>생년월일</translation>
    </message>
    <message>
        <source>Show from</source>
        <translation>표시 기간:</translation>
    </message>
    <message>
        <source>to</source>
        <translation>~</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>일</translation>
    </message>
</context>
<context>
    <name>CalcScriptWindow</name>
    <message>
        <source>Script editor</source>
        <translation>스크립트 편집기</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>출력</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>소스</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>검색</translation>
    </message>
    <message>
        <source>Type to search parameter...</source>
        <translation>매개변수 검색...</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>도구 모음</translation>
    </message>
    <message>
        <source>New</source>
        <translation>새로 만들기</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>열기</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>실행</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>잘라내기</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>붙여넣기</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>실행 취소</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>다시 실행</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>다른 이름으로 저장</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>도움말</translation>
    </message>
    <message>
        <source>Run all</source>
        <translation>모두 실행</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>중지</translation>
    </message>
    <message>
        <source>Scripts (*.js)</source>
        <translation>스크립트 (*.js)</translation>
    </message>
    <message>
        <source>Insert</source>
        <extracomment>Tool button whose menu inserts script functions and parameters into the code</extracomment>
        <translation>삽입</translation>
    </message>
    <message>
        <source>The session document %1 could not be read; it is left out.</source>
        <translation>측정 파일 %1을(를) 읽을 수 없어 제외되었습니다.</translation>
    </message>
    <message>
        <source>The output was cut after %1 lines.</source>
        <translation>출력이 %1줄 이후 잘렸습니다.</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>이미지</translation>
    </message>
    <message>
        <source>%1[*] - %2</source>
        <translation>%1[*] - %2</translation>
    </message>
    <message>
        <source>The document has been modified.
Do you want to save your changes?</source>
        <translation>문서가 수정되었습니다.
변경 내용을 저장하시겠습니까?</translation>
    </message>
    <message>
        <source>Open script</source>
        <translation>스크립트 열기</translation>
    </message>
    <message>
        <source>Save script</source>
        <translation>스크립트 저장</translation>
    </message>
    <message>
        <source>Could not open &quot;%1&quot;</source>
        <translation>&quot;%1&quot;을(를) 열 수 없습니다</translation>
    </message>
    <message>
        <source>Could not write to file &quot;%1&quot;</source>
        <translation>&quot;%1&quot; 파일에 쓸 수 없습니다</translation>
    </message>
    <message>
        <source>Script stopped: it ran longer than %1 s.</source>
        <translation>스크립트가 중지되었습니다: 실행 시간이 %1초를 초과했습니다.</translation>
    </message>
    <message>
        <source>Script stopped.</source>
        <translation>스크립트가 중지되었습니다.</translation>
    </message>
    <message>
        <source>Uncaught exception at line %1: %2</source>
        <translation>%1행에서 처리되지 않은 예외: %2</translation>
    </message>
    <message>
        <source>&lt;b&gt;Results for %1&lt;/b&gt;</source>
        <translation>&lt;b&gt;%1 결과&lt;/b&gt;</translation>
    </message>
</context>
<context>
    <name>Calibrator</name>
    <message>
        <source>Error calculating data. Please try again.</source>
        <translation>데이터 계산 중 오류가 발생했습니다. 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>The camera did not answer in time. Please check its connection and try again.</source>
        <translation>카메라가 제시간에 응답하지 않았습니다. 연결을 확인한 후 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>Wrong position of titanium cylinder.</source>
        <translation>티타늄 실린더의 위치가 잘못되었습니다.</translation>
    </message>
    <message>
        <source>Can&apos;t calibrate device.</source>
        <translation>장치를 보정할 수 없습니다.</translation>
    </message>
    <message>
        <source>Calibration has failed. Please check the connection of the calibration cable and try again. If the problem persists - contact your local representative.</source>
        <translation>보정에 실패했습니다. 보정 케이블의 연결을 확인한 후 다시 시도하십시오. 문제가 계속되면 현지 대리점에 문의하십시오.</translation>
    </message>
    <message>
        <source>Can&apos;t write the calibration session %1: %2</source>
        <translation>보정 측정 %1에 쓸 수 없습니다: %2</translation>
    </message>
</context>
<context>
    <name>CaptureSettingsDialog</name>
    <message>
        <source>Capture settings</source>
        <translation>촬영 설정</translation>
    </message>
    <message>
        <source>Ellipse position</source>
        <translation>타원 위치</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>자동</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>수동</translation>
    </message>
    <message>
        <source>Show sectors</source>
        <translation>섹터 표시</translation>
    </message>
    <message>
        <source>Reset ellipse position</source>
        <translation>타원 위치 초기화</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>이미지</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>클립보드에 복사</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>그림으로 저장</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>원본 이미지 표시</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>에너지 팔레트</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>대비 팔레트</translation>
    </message>
    <message>
        <source>Show contours</source>
        <translation>윤곽 표시</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>매개변수</translation>
    </message>
    <message>
        <source>Image size</source>
        <translation>이미지 크기</translation>
    </message>
    <message>
        <source>Ellipse dimensions</source>
        <translation>타원 크기</translation>
    </message>
    <message>
        <source>Inner circle radius</source>
        <translation>내부 원 반지름</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>면적</translation>
    </message>
    <message>
        <source>Normalized area</source>
        <translation>정규화 면적</translation>
    </message>
    <message>
        <source>Energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>에너지, 10&lt;sup&gt;-2&lt;/sup&gt; 줄</translation>
    </message>
    <message>
        <source>Average glow intensity</source>
        <translation>평균 발광 강도</translation>
    </message>
    <message>
        <source>Inner noise</source>
        <translation>내부 노이즈</translation>
    </message>
    <message>
        <source>Inner noise, %</source>
        <translation>내부 노이즈, %</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>내부 윤곽 길이</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>내부 윤곽 반지름</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>외부 윤곽 길이</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>외부 윤곽 반지름</translation>
    </message>
    <message>
        <source>Entropy coefficient</source>
        <translation>엔트로피 계수</translation>
    </message>
    <message>
        <source>Form coefficient</source>
        <translation>형태 계수</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>스펙트럼</translation>
    </message>
    <message>
        <source>Spectrum parameters</source>
        <translation>스펙트럼 매개변수</translation>
    </message>
    <message>
        <source>Maximum intensity</source>
        <translation>최대 강도</translation>
    </message>
    <message>
        <source>Minimum intensity:</source>
        <translation>최소 강도:</translation>
    </message>
    <message>
        <source>Mean intensity:</source>
        <translation>평균 강도:</translation>
    </message>
    <message>
        <source>Peak intensity:</source>
        <translation>피크 강도:</translation>
    </message>
    <message>
        <source>Spectrum width:</source>
        <translation>스펙트럼 폭:</translation>
    </message>
    <message>
        <source>Histogram position</source>
        <translation>히스토그램 위치</translation>
    </message>
    <message>
        <source>Intensity:</source>
        <translation>강도:</translation>
    </message>
    <message>
        <source>Pixel count:</source>
        <translation>픽셀 수:</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>공통</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>칩 ID</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>일련번호</translation>
    </message>
    <message>
        <source>Radius of the analysis area</source>
        <translation>분석 영역 반지름</translation>
    </message>
    <message>
        <source>Get image</source>
        <translation>이미지 가져오기</translation>
    </message>
    <message>
        <source>Device parameters</source>
        <translation>장치 매개변수</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>동적</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>간격</translation>
    </message>
    <message>
        <source>Record video</source>
        <translation>비디오 녹화</translation>
    </message>
    <message>
        <source>Device not connected</source>
        <translation type="vanished">장치가 연결되지 않음</translation>
    </message>
    <message>
        <source>No</source>
        <extracomment>Value of the intensity and pixel count while no histogram level is selected: none</extracomment>
        <translation type="vanished">없음</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation type="vanished">PNG 파일 (*.png)</translation>
    </message>
</context>
<context>
    <name>CardListWidget</name>
    <message>
        <source>Card list</source>
        <translation>카드 목록</translation>
    </message>
    <message>
        <source>Type to search...</source>
        <translation>검색...</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>추가</translation>
    </message>
    <message>
        <source>Add card</source>
        <translation>카드 추가</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>편집</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>라벨</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>필터</translation>
    </message>
    <message>
        <source>Filter by label</source>
        <translation>라벨로 필터링</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>붙여넣기</translation>
    </message>
    <message>
        <source>Paste experiment</source>
        <translation>측정 붙여넣기</translation>
    </message>
    <message>
        <source>All</source>
        <translation>전체</translation>
    </message>
    <message>
        <source>No label</source>
        <translation>라벨 없음</translation>
    </message>
    <message>
        <source>Empty label</source>
        <translation>빈 라벨</translation>
    </message>
    <message>
        <source>Edit labels...</source>
        <translation>라벨 편집...</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Delete user &lt;b&gt;%1&lt;/b&gt; ?</source>
        <translation>사용자 &lt;b&gt;%1&lt;/b&gt;을(를) 삭제하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>CardsJSONModel</name>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>성별</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>생년월일</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>라벨</translation>
    </message>
    <message>
        <source>M</source>
        <translation>남</translation>
    </message>
    <message>
        <source>F</source>
        <translation>여</translation>
    </message>
</context>
<context>
    <name>ChakraInfo</name>
    <message>
        <source>Number of chakra</source>
        <translation>차크라 번호</translation>
    </message>
    <message>
        <source>Name of chakra</source>
        <translation>차크라 이름</translation>
    </message>
    <message>
        <source>Name of center</source>
        <translation>중추 이름</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>색상</translation>
    </message>
    <message>
        <source>Projection onto physical level</source>
        <translation>신체 차원으로의 투영</translation>
    </message>
    <message>
        <source>Key words</source>
        <translation>키워드</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>원소</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>에너지</translation>
    </message>
    <message>
        <source>Controlled feeling</source>
        <extracomment>Caption of the sense a chakra governs (smell, taste, sight, touch, hearing), not an emotion</extracomment>
        <translation>관장하는 감각</translation>
    </message>
    <message>
        <source>Psychological aspects</source>
        <translation>심리적 측면</translation>
    </message>
    <message>
        <source>Physical aspects</source>
        <translation>신체적 측면</translation>
    </message>
    <message>
        <source>Functional manifestations</source>
        <translation>기능적 발현</translation>
    </message>
    <message>
        <source>An effect from working with chakra</source>
        <translation>차크라 작업의 효과</translation>
    </message>
    <message>
        <source>Alternative color</source>
        <translation>대체 색상</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>정렬도</translation>
    </message>
</context>
<context>
    <name>ChakraInformation</name>
    <message>
        <source>Muladhara</source>
        <translation>물라다라</translation>
    </message>
    <message>
        <source>red</source>
        <translation>빨간색</translation>
    </message>
    <message>
        <source>Spine ending between anus and genitals, perineum area</source>
        <translation>항문과 생식기 사이의 척추 끝, 회음부</translation>
    </message>
    <message>
        <source>vital force, power, stamina</source>
        <translation>생명력, 힘, 체력</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>흙</translation>
    </message>
    <message>
        <source>energy of Earth</source>
        <translation>대지의 에너지</translation>
    </message>
    <message>
        <source>sense of smell</source>
        <translation>후각</translation>
    </message>
    <message>
        <source>safety, prudence, patience</source>
        <translation>안전, 신중함, 인내</translation>
    </message>
    <message>
        <source>adrenal gland, skeleton, backbone</source>
        <translation>부신, 골격, 척추</translation>
    </message>
    <message>
        <source>movement functions, endurance</source>
        <translation>운동 기능, 지구력</translation>
    </message>
    <message>
        <source>strengthening of the immunity</source>
        <translation>면역력 강화</translation>
    </message>
    <message>
        <source>reproductive systems, pelvis area</source>
        <translation>생식계, 골반 부위</translation>
    </message>
    <message>
        <source>Svadhisthana</source>
        <translation>스바디스타나</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>주황색</translation>
    </message>
    <message>
        <source>4-6 cm below the navel, at pubic bone level</source>
        <translation>배꼽 아래 4-6cm, 치골 높이</translation>
    </message>
    <message>
        <source>attractiveness, material creativity</source>
        <translation>매력, 물질적 창조성</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>물</translation>
    </message>
    <message>
        <source>energy of life</source>
        <translation>생명의 에너지</translation>
    </message>
    <message>
        <source>taste</source>
        <translation>미각</translation>
    </message>
    <message>
        <source>passion, self-appraisal, fear</source>
        <translation>열정, 자기 평가, 두려움</translation>
    </message>
    <message>
        <source>digestive apparatus, bowels</source>
        <translation>소화 기관, 장</translation>
    </message>
    <message>
        <source>sexual power, will of destruction</source>
        <translation>성적 에너지, 파괴의 의지</translation>
    </message>
    <message>
        <source>spiritual growth</source>
        <translation>영적 성장</translation>
    </message>
    <message>
        <source>adrenal gland, bones, teeth, nails</source>
        <translation>부신, 뼈, 치아, 손톱</translation>
    </message>
    <message>
        <source>Manipura</source>
        <translation>마니푸라</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>노란색</translation>
    </message>
    <message>
        <source>5-7 cm above the navel, solar plexus</source>
        <translation>배꼽 위 5-7cm, 태양신경총</translation>
    </message>
    <message>
        <source>will, persistence, power, resolution</source>
        <translation>의지, 끈기, 힘, 결단력</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>불</translation>
    </message>
    <message>
        <source>morality</source>
        <translation>도덕성</translation>
    </message>
    <message>
        <source>vision</source>
        <translation>시각</translation>
    </message>
    <message>
        <source>self-expression, self-affirmation</source>
        <translation>자기표현, 자기 확신</translation>
    </message>
    <message>
        <source>stomach, pancreas, excretory glands</source>
        <translation>위, 췌장, 외분비샘</translation>
    </message>
    <message>
        <source>coordination of movements</source>
        <translation>운동 협응</translation>
    </message>
    <message>
        <source>enhancement of viability</source>
        <translation>생명력 강화</translation>
    </message>
    <message>
        <source>pancreas, liver, digestive system</source>
        <translation>췌장, 간, 소화계</translation>
    </message>
    <message>
        <source>Anahata</source>
        <translation>아나하타</translation>
    </message>
    <message>
        <source>green</source>
        <translation>녹색</translation>
    </message>
    <message>
        <source>thorax centre</source>
        <translation>흉부 중앙</translation>
    </message>
    <message>
        <source>love, kindness, compassion, harmony</source>
        <translation>사랑, 친절, 연민, 조화</translation>
    </message>
    <message>
        <source>Air</source>
        <translation>공기</translation>
    </message>
    <message>
        <source>love</source>
        <translation>사랑</translation>
    </message>
    <message>
        <source>tactile organs</source>
        <translation>촉각 기관</translation>
    </message>
    <message>
        <source>obligation, responsibility, empathy</source>
        <translation>의무, 책임, 공감</translation>
    </message>
    <message>
        <source>cardiovascular system, circulation of the blood</source>
        <translation>심혈관계, 혈액 순환</translation>
    </message>
    <message>
        <source>love to oneself and others</source>
        <translation>자신과 타인에 대한 사랑</translation>
    </message>
    <message>
        <source>feelings and emotions control</source>
        <translation>느낌과 감정의 조절</translation>
    </message>
    <message>
        <source>Vishuddha</source>
        <translation>비슈다</translation>
    </message>
    <message>
        <source>azure</source>
        <translation>하늘색</translation>
    </message>
    <message>
        <source>base of neck, thymus</source>
        <translation>목 아래쪽, 흉선</translation>
    </message>
    <message>
        <source>creativity, harmony, composure, self-actualization</source>
        <translation>창조성, 조화, 침착함, 자아실현</translation>
    </message>
    <message>
        <source>Ether</source>
        <translation>에테르</translation>
    </message>
    <message>
        <source>creativity</source>
        <translation>창조성</translation>
    </message>
    <message>
        <source>hearing</source>
        <translation>청각</translation>
    </message>
    <message>
        <source>emotion, inspiration, creation</source>
        <translation>감정, 영감, 창조</translation>
    </message>
    <message>
        <source>spinal cord, throat, neck</source>
        <translation>척수, 인후, 목</translation>
    </message>
    <message>
        <source>breathing, sigh and utterance of sound</source>
        <translation>호흡, 한숨, 발성</translation>
    </message>
    <message>
        <source>calmness, purity, clearness</source>
        <translation>평온, 순수, 명료함</translation>
    </message>
    <message>
        <source>thyroid, neck, throat, voice</source>
        <translation>갑상선, 목, 인후, 목소리</translation>
    </message>
    <message>
        <source>Ajna</source>
        <translation>아즈나</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>파란색</translation>
    </message>
    <message>
        <source>the centre of brain, epiphysis</source>
        <translation>뇌의 중심, 송과선</translation>
    </message>
    <message>
        <source>wisdom, will</source>
        <translation>지혜, 의지</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>빛</translation>
    </message>
    <message>
        <source>mind, intuition</source>
        <translation>정신, 직관</translation>
    </message>
    <message>
        <source>intuition</source>
        <translation>직관</translation>
    </message>
    <message>
        <source>reason, will, intellect, logic</source>
        <translation>이성, 의지, 지성, 논리</translation>
    </message>
    <message>
        <source>brain, hypophysis, hypothalamus</source>
        <translation>뇌, 뇌하수체, 시상하부</translation>
    </message>
    <message>
        <source>ability to create visions</source>
        <translation>비전을 만들어 내는 능력</translation>
    </message>
    <message>
        <source>understanding the essence of things</source>
        <translation>사물의 본질에 대한 이해</translation>
    </message>
    <message>
        <source>pituitary and Pineal glands</source>
        <translation>뇌하수체와 송과선</translation>
    </message>
    <message>
        <source>Sahasrara</source>
        <translation>사하스라라</translation>
    </message>
    <message>
        <source>violet</source>
        <translation>보라색</translation>
    </message>
    <message>
        <source>top of the head, vertex</source>
        <translation>정수리, 머리 꼭대기</translation>
    </message>
    <message>
        <source>cosmic perception, super consciousness, unity</source>
        <translation>우주적 지각, 초의식, 합일</translation>
    </message>
    <message>
        <source>will, consciousness, creativity</source>
        <translation>의지, 의식, 창조성</translation>
    </message>
    <message>
        <source>collective mind</source>
        <translation>집단 의식</translation>
    </message>
    <message>
        <source>spirituality, wisdom, enlightenment</source>
        <translation>영성, 지혜, 깨달음</translation>
    </message>
    <message>
        <source>brain, pineal gland, skin</source>
        <translation>뇌, 송과선, 피부</translation>
    </message>
    <message>
        <source>superior abstract and philosophical thinking</source>
        <translation>고차원의 추상적·철학적 사고</translation>
    </message>
    <message>
        <source>acquisition of abilities to super-consciousness</source>
        <translation>초의식 능력의 획득</translation>
    </message>
    <message>
        <source>hypothalamus, cerebrum, right brain hemisphere</source>
        <translation>시상하부, 대뇌, 우뇌 반구</translation>
    </message>
    <message>
        <source>Nervous system center %1</source>
        <translation>신경계 중추 %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Autonomic Nervous System Centers ANS Centers&lt;/b&gt;&lt;br&gt;&lt;span&gt;&amp;nbsp;&lt;/span&gt;&lt;br&gt;1. &lt;b&gt;Organs and Systems under control:&lt;/b&gt; reproductive systems, pelvis area, legs, large intestine, kidneys, bladder.&lt;br&gt;&lt;b&gt;Psychological aspects:&lt;/b&gt; safety, survival, stability, patience, material needs.&lt;br&gt;2. &lt;b&gt;Organs and Systems under control:&lt;/b&gt; adrenal gland, bones, teeth, nails, small intestine, lower back.&lt;br&gt;&lt;b&gt;Psychological aspects:&lt;/b&gt; passion, self-appraisal, fear, sexuality, relations with others.&lt;br&gt;3. &lt;b&gt;Organs and Systems under control:&lt;/b&gt; pancreas, liver, digestive system, stomach, gallbladder, spleen.&lt;br&gt;&lt;b&gt;Psychological aspects:&lt;/b&gt; self-expression, self-affirmation, will, personal power.&lt;br&gt;4. &lt;b&gt;Organs and Systems under control:&lt;/b&gt; cardiovascular system, circulation of the blood, lungs, thymus, arms.&lt;br&gt;&lt;b&gt;Physical aspects:&lt;/b&gt; heart rhythm, blood pressure, breathing.&lt;br&gt;5. &lt;b&gt;Organs and Systems under control:&lt;/b&gt; thyroid, neck, throat, voice, upper respiratory tract.&lt;br&gt;&lt;b&gt;Psychological aspects:&lt;/b&gt; emotion, inspiration, creation, communication.&lt;br&gt;6. &lt;b&gt;Organs and Systems under control:&lt;/b&gt; pituitary and pineal glands, eyes, ears, nose.&lt;br&gt;&lt;b&gt;Psychological aspects:&lt;/b&gt; reason, will, intellect, logic, intuition.&lt;br&gt;7. &lt;b&gt;Organs and Systems under control:&lt;/b&gt; hypothalamus, cerebrum, right brain hemisphere, central nervous system.&lt;br&gt;&lt;b&gt;Psychological aspects:&lt;/b&gt; spirituality, wisdom, integrity of the personality.</source>
        <translation>&lt;b&gt;자율신경계 중추(ANS 중추)&lt;/b&gt;&lt;br&gt;&lt;span&gt;&amp;nbsp;&lt;/span&gt;&lt;br&gt;1. &lt;b&gt;관장하는 기관 및 계통:&lt;/b&gt; 생식계, 골반 부위, 다리, 대장, 신장, 방광.&lt;br&gt;&lt;b&gt;심리적 측면:&lt;/b&gt; 안전, 생존, 안정, 인내, 물질적 욕구.&lt;br&gt;2. &lt;b&gt;관장하는 기관 및 계통:&lt;/b&gt; 부신, 뼈, 치아, 손톱, 소장, 허리.&lt;br&gt;&lt;b&gt;심리적 측면:&lt;/b&gt; 열정, 자기 평가, 두려움, 성, 타인과의 관계.&lt;br&gt;3. &lt;b&gt;관장하는 기관 및 계통:&lt;/b&gt; 췌장, 간, 소화계, 위, 담낭, 비장.&lt;br&gt;&lt;b&gt;심리적 측면:&lt;/b&gt; 자기표현, 자기 확신, 의지, 개인의 힘.&lt;br&gt;4. &lt;b&gt;관장하는 기관 및 계통:&lt;/b&gt; 심혈관계, 혈액 순환, 폐, 흉선, 팔.&lt;br&gt;&lt;b&gt;신체적 측면:&lt;/b&gt; 심장 박동, 혈압, 호흡.&lt;br&gt;5. &lt;b&gt;관장하는 기관 및 계통:&lt;/b&gt; 갑상선, 목, 인후, 목소리, 상기도.&lt;br&gt;&lt;b&gt;심리적 측면:&lt;/b&gt; 감정, 영감, 창조, 소통.&lt;br&gt;6. &lt;b&gt;관장하는 기관 및 계통:&lt;/b&gt; 뇌하수체와 송과선, 눈, 귀, 코.&lt;br&gt;&lt;b&gt;심리적 측면:&lt;/b&gt; 이성, 의지, 지성, 논리, 직관.&lt;br&gt;7. &lt;b&gt;관장하는 기관 및 계통:&lt;/b&gt; 시상하부, 대뇌, 우뇌 반구, 중추신경계.&lt;br&gt;&lt;b&gt;심리적 측면:&lt;/b&gt; 영성, 지혜, 인격의 통합.</translation>
    </message>
    <message>
        <source>Psychosomatic approach. Connection of energetic state of organs with psychological state.&lt;br&gt;The size of a centre on the chart shows its energy; the balance between its left and right parts shows how evenly that energy is spent.&lt;br&gt;The corridors of the chart: grey or green - norm; yellow - average deviation; red - high deviation.&lt;br&gt;The left side reflects social life (extraversion), the right side private life (introversion).&lt;br&gt;&lt;span&gt;&amp;nbsp;&lt;/span&gt;&lt;br&gt;&lt;font color=&quot;#d31145&quot;&gt;Chakra 1 - Red&lt;/font&gt;&lt;br&gt;Extreme introversion: fear of the future, insecurity.&lt;br&gt;Extreme extraversion: greed, striving for material security.&lt;br&gt;&lt;font color=&quot;#e87d1d&quot;&gt;Chakra 2 - Orange&lt;/font&gt;&lt;br&gt;Extreme introversion: guilt, low self-appraisal.&lt;br&gt;Extreme extraversion: dependence on pleasure and on others&apos; approval.&lt;br&gt;&lt;font color=&quot;#fff353&quot;&gt;Chakra 3 - Yellow&lt;/font&gt;&lt;br&gt;Extreme introversion: self-doubt, lack of will.&lt;br&gt;Extreme extraversion: striving for power and control.&lt;br&gt;&lt;font color=&quot;#00a14b&quot;&gt;Chakra 4 - Green&lt;/font&gt;&lt;br&gt;Extreme introversion: loneliness, closed feelings.&lt;br&gt;Extreme extraversion: self-sacrifice, dependence on relations.&lt;br&gt;&lt;font color=&quot;#0096d6&quot;&gt;Chakra 5 - Light blue&lt;/font&gt;&lt;br&gt;Extreme introversion: difficulty in expressing oneself.&lt;br&gt;Extreme extraversion: talkativeness, imposing one&apos;s opinion.&lt;br&gt;&lt;font color=&quot;#004693&quot;&gt;Chakra 6 - Blue&lt;/font&gt;&lt;br&gt;Extreme introversion: withdrawal into one&apos;s own ideas.&lt;br&gt;Extreme extraversion: excessive rationality, distrust of intuition.&lt;br&gt;&lt;font color=&quot;#4516a0&quot;&gt;Chakra 7 - Magenta&lt;/font&gt;&lt;br&gt;Extreme introversion: detachment from the world.&lt;br&gt;Extreme extraversion: fanaticism, loss of touch with reality.</source>
        <translation>심신의학적 접근. 기관의 에너지 상태와 심리 상태의 연관성.&lt;br&gt;차트에서 중추의 크기는 에너지를 나타내고, 좌우 부분의 균형은 그 에너지가 얼마나 고르게 쓰이는지를 나타냅니다.&lt;br&gt;차트의 구간: 회색 또는 녹색 - 정상, 노란색 - 중간 편차, 빨간색 - 높은 편차.&lt;br&gt;왼쪽은 사회생활(외향성), 오른쪽은 사생활(내향성)을 반영합니다.&lt;br&gt;&lt;span&gt;&amp;nbsp;&lt;/span&gt;&lt;br&gt;&lt;font color=&quot;#d31145&quot;&gt;차크라 1 - 빨간색&lt;/font&gt;&lt;br&gt;극단적 내향성: 미래에 대한 두려움, 불안감.&lt;br&gt;극단적 외향성: 탐욕, 물질적 안정에 대한 집착.&lt;br&gt;&lt;font color=&quot;#e87d1d&quot;&gt;차크라 2 - 주황색&lt;/font&gt;&lt;br&gt;극단적 내향성: 죄책감, 낮은 자기 평가.&lt;br&gt;극단적 외향성: 쾌락과 타인의 인정에 대한 의존.&lt;br&gt;&lt;font color=&quot;#fff353&quot;&gt;차크라 3 - 노란색&lt;/font&gt;&lt;br&gt;극단적 내향성: 자기 회의, 의지 부족.&lt;br&gt;극단적 외향성: 권력과 통제에 대한 집착.&lt;br&gt;&lt;font color=&quot;#00a14b&quot;&gt;차크라 4 - 녹색&lt;/font&gt;&lt;br&gt;극단적 내향성: 외로움, 닫힌 감정.&lt;br&gt;극단적 외향성: 자기희생, 관계에 대한 의존.&lt;br&gt;&lt;font color=&quot;#0096d6&quot;&gt;차크라 5 - 하늘색&lt;/font&gt;&lt;br&gt;극단적 내향성: 자기표현의 어려움.&lt;br&gt;극단적 외향성: 수다스러움, 자기 의견의 강요.&lt;br&gt;&lt;font color=&quot;#004693&quot;&gt;차크라 6 - 파란색&lt;/font&gt;&lt;br&gt;극단적 내향성: 자기 생각으로의 도피.&lt;br&gt;극단적 외향성: 지나친 합리성, 직관에 대한 불신.&lt;br&gt;&lt;font color=&quot;#4516a0&quot;&gt;차크라 7 - 자홍색&lt;/font&gt;&lt;br&gt;극단적 내향성: 세상과의 단절.&lt;br&gt;극단적 외향성: 광신, 현실 감각의 상실.</translation>
    </message>
</context>
<context>
    <name>ChakraParam</name>
    <message>
        <source>Energy</source>
        <translation>에너지</translation>
    </message>
    <message>
        <source>Asymmetry</source>
        <translation>비대칭도</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>정렬도</translation>
    </message>
</context>
<context>
    <name>ChakraParams</name>
    <message>
        <source>Alignment</source>
        <translation>정렬도</translation>
    </message>
    <message>
        <source>Average energy</source>
        <translation>평균 에너지</translation>
    </message>
</context>
<context>
    <name>ChakraWidget</name>
    <message>
        <source>Nervous center info</source>
        <translation>신경 중추 정보</translation>
    </message>
    <message>
        <source>Chakra info</source>
        <translation>차크라 정보</translation>
    </message>
</context>
<context>
    <name>ChakraWidgetPrivate</name>
    <message>
        <source>Alignment</source>
        <translation>정렬도</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>일</translation>
    </message>
    <message>
        <source>Toward others</source>
        <translation>타인을 향함</translation>
    </message>
    <message>
        <source>Social life</source>
        <translation>사회생활</translation>
    </message>
    <message>
        <source>Extravert</source>
        <translation>외향형</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>가정</translation>
    </message>
    <message>
        <source>Toward oneself</source>
        <translation>자신을 향함</translation>
    </message>
    <message>
        <source>Inner emotions</source>
        <translation>내면의 감정</translation>
    </message>
    <message>
        <source>Introvert</source>
        <translation>내향형</translation>
    </message>
</context>
<context>
    <name>CompareFieldsWidget</name>
    <message>
        <source>Left</source>
        <translation>왼쪽</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>정면</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>오른쪽</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>차크라</translation>
    </message>
    <message>
        <source>No energy field</source>
        <translation>에너지장 없음</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>신경 중추</translation>
    </message>
</context>
<context>
    <name>CompareModel</name>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Created (length)</source>
        <translation>생성 일시(길이)</translation>
    </message>
</context>
<context>
    <name>CompareWindow</name>
    <message>
        <source>Compare</source>
        <translation>비교</translation>
    </message>
    <message>
        <source>Experiment type</source>
        <translation>측정 유형</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>불러오는 중...</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>모두 지우기</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>그림으로 저장</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>보고서</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>CSV로 내보내기</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>통계</translation>
    </message>
    <message>
        <source>Plots</source>
        <translation>플롯</translation>
    </message>
    <message>
        <source>Charts</source>
        <translation>차트</translation>
    </message>
    <message>
        <source>Cloud</source>
        <translation>클라우드</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;table align=&quot;center&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; style=&quot;background-color:#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;&amp;nbsp;Very low&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; style=&quot;background-color:#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td style=&quot;white-space:nowrap&quot;&gt;&amp;nbsp;Low&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; style=&quot;background-color:#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;&amp;nbsp;Optimal&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; style=&quot;background-color:#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;&amp;nbsp;High&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; style=&quot;background-color:#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;&amp;nbsp;Very High&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;table align=&quot;center&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; style=&quot;background-color:#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;&amp;nbsp;매우 낮음&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; style=&quot;background-color:#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td style=&quot;white-space:nowrap&quot;&gt;&amp;nbsp;낮음&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; style=&quot;background-color:#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;&amp;nbsp;최적&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; style=&quot;background-color:#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;&amp;nbsp;높음&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; style=&quot;background-color:#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;&amp;nbsp;매우 높음&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Neurodynamic characteristics</source>
        <translation>신경역학적 특성</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>분석</translation>
    </message>
    <message>
        <source>Energy field</source>
        <translation>에너지장</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>차크라</translation>
    </message>
    <message>
        <source>Area diagram</source>
        <translation>면적 다이어그램</translation>
    </message>
    <message>
        <source>Energy diagram</source>
        <translation>에너지 다이어그램</translation>
    </message>
    <message>
        <source>Graphs</source>
        <translation>그래프</translation>
    </message>
    <message>
        <source>Fingers</source>
        <translation>손가락</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>인쇄</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>균형</translation>
    </message>
    <message>
        <source>Neurodynamic</source>
        <translation>신경역학</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>도샤</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Remove from compare ?</source>
        <translation>비교에서 제거하시겠습니까?</translation>
    </message>
    <message>
        <source>Loading... (%1/%2)</source>
        <translation>불러오는 중... (%1/%2)</translation>
    </message>
    <message>
        <source>Compare %1</source>
        <translation>%1 비교</translation>
    </message>
    <message>
        <source>Energy reserve</source>
        <translation type="vanished">에너지 보유량</translation>
    </message>
    <message>
        <source>Compare %1 - plots</source>
        <translation>%1 비교 - 플롯</translation>
    </message>
    <message>
        <source>Compare %1 - charts</source>
        <translation>%1 비교 - 차트</translation>
    </message>
    <message>
        <source>Compare %1 - cloud</source>
        <translation>%1 비교 - 클라우드</translation>
    </message>
    <message>
        <source>Compare energy field</source>
        <translation>에너지장 비교</translation>
    </message>
    <message>
        <source>Compare diagram</source>
        <translation>비교 다이어그램</translation>
    </message>
    <message>
        <source>Balance %1</source>
        <translation>균형 %1</translation>
    </message>
    <message>
        <source>Compare fields</source>
        <translation>에너지장 비교</translation>
    </message>
    <message>
        <source>Compare %1 Statistics</source>
        <translation>%1 비교 통계</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG 파일 (*.png)</translation>
    </message>
    <message>
        <source>Compare parameters</source>
        <translation>매개변수 비교</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>전체 이미지</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>매개변수</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>최소</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>최대</translation>
    </message>
    <message>
        <source>Mid</source>
        <translation>중간</translation>
    </message>
    <message>
        <source>Colored view</source>
        <translation>컬러 보기</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>신경 중추</translation>
    </message>
    <message>
        <source>Left energy</source>
        <translation>왼쪽 에너지</translation>
    </message>
    <message>
        <source>Front energy</source>
        <translation>정면 에너지</translation>
    </message>
    <message>
        <source>Right energy</source>
        <translation>오른쪽 에너지</translation>
    </message>
    <message>
        <source>Chakras alignment</source>
        <translation>차크라 정렬도</translation>
    </message>
    <message>
        <source>Nervous centers alignment</source>
        <translation>신경 중추 정렬도</translation>
    </message>
    <message>
        <source>Comparison report</source>
        <translation>비교 보고서</translation>
    </message>
    <message>
        <source>%1 is not compared: its document has not been downloaded.</source>
        <translation>%1은(는) 비교되지 않습니다: 문서가 다운로드되지 않았습니다.</translation>
    </message>
    <message>
        <source>%1 is not compared: its document can&apos;t be read (%2).</source>
        <translation>%1은(는) 비교되지 않습니다: 문서를 읽을 수 없습니다(%2).</translation>
    </message>
    <message>
        <source>%1 is not compared: it holds no series.</source>
        <translation>%1은(는) 비교되지 않습니다: 시리즈가 없습니다.</translation>
    </message>
    <message>
        <source>%1 is not compared: it was measured offline and has not been analysed.</source>
        <translation>%1은(는) 비교되지 않습니다: 오프라인으로 측정되었고 분석되지 않았습니다.</translation>
    </message>
    <message>
        <source>%1 is not compared: it has no results of an analysis.</source>
        <translation>%1은(는) 비교되지 않습니다: 분석 결과가 없습니다.</translation>
    </message>
    <message>
        <source>%1 is compared without: %2.</source>
        <translation>%1은(는) 다음 없이 비교됩니다: %2.</translation>
    </message>
    <message>
        <source>%1 holds no pictures.</source>
        <translation>%1에 사진이 없습니다.</translation>
    </message>
    <message>
        <source>To compare sessions, choose two or more sessions of the same type in a session list and press &quot;Compare&quot; there. They are listed here, by type.</source>
        <translation>측정을 비교하려면 측정 목록에서 같은 종류의 측정을 두 개 이상 선택하고 그곳에서 &quot;비교&quot;를 누르십시오. 여기에 종류별로 표시됩니다.</translation>
    </message>
    <message>
        <source>Add at least one more session of this type to compare it with.</source>
        <translation>비교하려면 이 종류의 측정을 하나 이상 더 추가하십시오.</translation>
    </message>
</context>
<context>
    <name>CustomMessageForm</name>
    <message>
        <source>Don&apos;t show this message again</source>
        <translation>이 메시지를 다시 표시하지 않음</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
</context>
<context>
    <name>CustomPrintPreviewDialog</name>
    <message>
        <source>Print preview</source>
        <translation>인쇄 미리 보기</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>그림으로 저장</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>PDF로 저장</translation>
    </message>
    <message>
        <source>Save as CSV</source>
        <translation>CSV로 저장</translation>
    </message>
    <message>
        <source>Can&apos;t write %1: %2</source>
        <translation>%1에 쓸 수 없습니다: %2</translation>
    </message>
    <message>
        <source>Can&apos;t write %1.</source>
        <translation>%1에 쓸 수 없습니다.</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF 파일 (*.pdf)</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG 파일 (*.png)</translation>
    </message>
</context>
<context>
    <name>DataFile</name>
    <message>
        <source>%1 is no session document: it has no &quot;%2&quot; node.</source>
        <translation>%1은(는) 측정 파일이 아닙니다: &quot;%2&quot; 노드가 없습니다.</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>매개변수</translation>
    </message>
    <message>
        <source>Energy field</source>
        <translation>에너지장</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>왼쪽</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>정면</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>오른쪽</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>면적</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>에너지</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>도샤</translation>
    </message>
    <message>
        <source>Energy deviation</source>
        <translation>에너지 편차</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>편차</translation>
    </message>
    <message>
        <source>Yin Yang</source>
        <translation>음양</translation>
    </message>
    <message>
        <source>Yin</source>
        <translation>음</translation>
    </message>
    <message>
        <source>Yang</source>
        <translation>양</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>균형</translation>
    </message>
    <message>
        <source>Organs and systems</source>
        <translation>기관 및 계통</translation>
    </message>
    <message>
        <source>System</source>
        <translation>계통</translation>
    </message>
    <message>
        <source>Organ</source>
        <translation>기관</translation>
    </message>
    <message>
        <source>Fingers and sectors</source>
        <translation>손가락 및 섹터</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>이미지</translation>
    </message>
    <message>
        <source>Finger</source>
        <translation>손가락</translation>
    </message>
    <message>
        <source>Sector</source>
        <translation>섹터</translation>
    </message>
    <message>
        <source>Energy L</source>
        <translation>에너지(왼쪽)</translation>
    </message>
    <message>
        <source>Energy R</source>
        <translation>에너지(오른쪽)</translation>
    </message>
    <message>
        <source>Form factor L</source>
        <translation>형태 계수(왼쪽)</translation>
    </message>
    <message>
        <source>Form factor R</source>
        <translation>형태 계수(오른쪽)</translation>
    </message>
    <message>
        <source>F</source>
        <translation>여</translation>
    </message>
    <message>
        <source>M</source>
        <translation>남</translation>
    </message>
</context>
<context>
    <name>DataFolderLock</name>
    <message>
        <source>The data folder %1 is in use by the program running as process %2. This start was handed over to it.</source>
        <translation>데이터 폴더 %1을(를) 프로세스 %2(으)로 실행 중인 프로그램이 사용하고 있습니다. 이번 실행은 해당 프로그램에 전달되었습니다.</translation>
    </message>
    <message>
        <source>The data folder %1 is in use by the program running as process %2 on %3. Only one program can work with a data folder: close that one first.</source>
        <translation>데이터 폴더 %1을(를) %3에서 프로세스 %2(으)로 실행 중인 프로그램이 사용하고 있습니다. 하나의 데이터 폴더는 하나의 프로그램만 사용할 수 있습니다. 먼저 해당 프로그램을 닫으십시오.</translation>
    </message>
</context>
<context>
    <name>DateComboWidget</name>
    <message>
        <source>DD</source>
        <translation>일</translation>
    </message>
    <message>
        <source>MM</source>
        <translation>월</translation>
    </message>
    <message>
        <source>YYYY</source>
        <translation>년</translation>
    </message>
</context>
<context>
    <name>DatefilterPopup</name>
    <message>
        <source>Date filter</source>
        <translation>날짜 필터</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>적용</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>지우기</translation>
    </message>
</context>
<context>
    <name>DeviceConfigForm</name>
    <message>
        <source>Device config</source>
        <translation>장치 구성</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>이미지</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>클립보드에 복사</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>그림으로 저장</translation>
    </message>
    <message>
        <source>Non filtered image</source>
        <translation>필터링되지 않은 이미지</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>원본 이미지 표시</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>에너지 팔레트</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>대비 팔레트</translation>
    </message>
    <message>
        <source>Show contours</source>
        <translation>윤곽 표시</translation>
    </message>
    <message>
        <source>Show image center</source>
        <translation>이미지 중심 표시</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>매개변수</translation>
    </message>
    <message>
        <source>Image size</source>
        <translation>이미지 크기</translation>
    </message>
    <message>
        <source>Ellipse dimensions</source>
        <translation>타원 크기</translation>
    </message>
    <message>
        <source>Inner circle radius</source>
        <translation>내부 원 반지름</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>면적</translation>
    </message>
    <message>
        <source>Normalized area</source>
        <translation>정규화 면적</translation>
    </message>
    <message>
        <source>Energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>에너지, 10&lt;sup&gt;-2&lt;/sup&gt; 줄</translation>
    </message>
    <message>
        <source>Average glow intensity</source>
        <translation>평균 발광 강도</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>내부 윤곽 길이</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>내부 윤곽 반지름</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>외부 윤곽 길이</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>외부 윤곽 반지름</translation>
    </message>
    <message>
        <source>Entropy coefficient</source>
        <translation>엔트로피 계수</translation>
    </message>
    <message>
        <source>Form coefficient</source>
        <translation>형태 계수</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>스펙트럼</translation>
    </message>
    <message>
        <source>Spectrum parameters</source>
        <translation>스펙트럼 매개변수</translation>
    </message>
    <message>
        <source>Maximum intensity</source>
        <translation>최대 강도</translation>
    </message>
    <message>
        <source>Minimum intensity:</source>
        <translation>최소 강도:</translation>
    </message>
    <message>
        <source>Mean intensity:</source>
        <translation>평균 강도:</translation>
    </message>
    <message>
        <source>Peak intensity:</source>
        <translation>피크 강도:</translation>
    </message>
    <message>
        <source>Spectrum width:</source>
        <translation>스펙트럼 폭:</translation>
    </message>
    <message>
        <source>Histogram position</source>
        <translation>히스토그램 위치</translation>
    </message>
    <message>
        <source>Intensity:</source>
        <translation>강도:</translation>
    </message>
    <message>
        <source>Pixel count:</source>
        <translation>픽셀 수:</translation>
    </message>
    <message>
        <source>Show filtered spectrum</source>
        <translation>필터링된 스펙트럼 표시</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>결과</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>내보내기</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>자동</translation>
    </message>
    <message>
        <source>Connecting... Please wait.</source>
        <translation>연결 중... 잠시 기다려 주십시오.</translation>
    </message>
    <message>
        <source>Device info</source>
        <translation>장치 정보</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>칩 ID</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>일련번호</translation>
    </message>
    <message>
        <source>Noise filter</source>
        <translation>노이즈 필터</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>수동</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>수준</translation>
    </message>
    <message>
        <source>Scan</source>
        <extracomment>Title of the group of scan settings (a noun)</extracomment>
        <translation>스캔</translation>
    </message>
    <message>
        <source>Get image</source>
        <translation>이미지 가져오기</translation>
    </message>
    <message>
        <source>Read parameters</source>
        <translation>매개변수 읽기</translation>
    </message>
    <message>
        <source>Scan serie</source>
        <extracomment>Heading of the settings of a series of scans (a noun)</extracomment>
        <translation>연속 스캔</translation>
    </message>
    <message>
        <source>Number of images</source>
        <translation>이미지 수</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>간격</translation>
    </message>
    <message>
        <source> seconds</source>
        <translation> 초</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>시작</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>중지</translation>
    </message>
    <message>
        <source>Device parameters</source>
        <translation>장치 매개변수</translation>
    </message>
    <message>
        <source>%1 (not connected)</source>
        <translation>%1(연결되지 않음)</translation>
    </message>
    <message>
        <source>Device not connected</source>
        <translation type="vanished">장치가 연결되지 않음</translation>
    </message>
    <message>
        <source>No</source>
        <extracomment>Value of the intensity and pixel count while no histogram level is selected: none</extracomment>
        <translation type="vanished">없음</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation type="vanished">PNG 파일 (*.png)</translation>
    </message>
    <message>
        <source>Save as CSV</source>
        <translation>CSV로 저장</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV 파일 (*.csv)</translation>
    </message>
</context>
<context>
    <name>DeviceInfoDialog</name>
    <message>
        <source>Device info</source>
        <translation>장치 정보</translation>
    </message>
    <message>
        <source>Loading device info...</source>
        <translation>장치 정보를 불러오는 중...</translation>
    </message>
    <message>
        <source>Error loading data</source>
        <translation>데이터 불러오기 오류</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>칩 ID</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>알 수 없음</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>일련번호</translation>
    </message>
    <message>
        <source>Initiation date</source>
        <translation>사용 시작일</translation>
    </message>
    <message>
        <source>Last capture date</source>
        <translation>마지막 촬영 날짜</translation>
    </message>
    <message>
        <source>Last calibration date</source>
        <translation>마지막 보정 날짜</translation>
    </message>
    <message>
        <source>Total amount of scans</source>
        <translation>총 스캔 횟수</translation>
    </message>
    <message>
        <source>Total amount of captures</source>
        <translation>총 촬영 횟수</translation>
    </message>
</context>
<context>
    <name>DeviceParameter</name>
    <message>
        <source>Battery</source>
        <translation>배터리</translation>
    </message>
    <message>
        <source>Fan on</source>
        <translation>팬 켜짐</translation>
    </message>
    <message>
        <source>Fan timeout</source>
        <translation>팬 시간 제한</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>칩 ID</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>너비</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>높이</translation>
    </message>
    <message>
        <source>Device type</source>
        <translation>장치 유형</translation>
    </message>
    <message>
        <source>Power level</source>
        <translation>출력 수준</translation>
    </message>
    <message>
        <source>Advance</source>
        <translation>어드밴스</translation>
    </message>
    <message>
        <source>Black level</source>
        <translation>블랙 레벨</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>동기화</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>주파수</translation>
    </message>
    <message>
        <source>Cable</source>
        <translation>케이블</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>버전</translation>
    </message>
    <message>
        <source>Left cut</source>
        <translation>왼쪽 자르기</translation>
    </message>
</context>
<context>
    <name>DeviceParametersEditor</name>
    <message>
        <source>Apply changes</source>
        <translation>변경 사항 적용</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>프리셋</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>불러오기</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Reset to defaults</source>
        <translation>기본값으로 재설정</translation>
    </message>
    <message>
        <source>The camera did not confirm the new parameters. Please try again.</source>
        <translation>카메라가 새 매개변수를 확인하지 않았습니다. 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>이름을 입력하십시오</translation>
    </message>
    <message>
        <source>Preset with this name already exists.</source>
        <translation>같은 이름의 프리셋이 이미 있습니다.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Delete preset?</source>
        <translation>프리셋을 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>User defined</source>
        <translation>사용자 정의</translation>
    </message>
</context>
<context>
    <name>Diagram names</name>
    <message>
        <source>Heart</source>
        <translation>심장</translation>
    </message>
    <message>
        <source>Heart (W)</source>
        <translation>심장 (W)</translation>
    </message>
    <message>
        <source>Kidney</source>
        <translation>신장</translation>
    </message>
    <message>
        <source>Kidney (W)</source>
        <translation>신장 (W)</translation>
    </message>
    <message>
        <source>Liver</source>
        <translation>간</translation>
    </message>
    <message>
        <source>Liver (W)</source>
        <translation>간 (W)</translation>
    </message>
</context>
<context>
    <name>DiagramWidget</name>
    <message>
        <source>Show labels</source>
        <translation>라벨 표시</translation>
    </message>
    <message>
        <source>Show title</source>
        <translation>제목 표시</translation>
    </message>
</context>
<context>
    <name>DiagramWidgetPrivate</name>
    <message>
        <source>Left</source>
        <translation>왼쪽</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>오른쪽</translation>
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
        <translation>이미지가 PNG 형식이 아닙니다.</translation>
    </message>
    <message>
        <source>The picture declares a size of %1 x %2 pixels, more than a camera picture can have.</source>
        <translation>이미지에 선언된 크기가 %1 x %2 픽셀로, 카메라 이미지가 가질 수 있는 크기를 초과합니다.</translation>
    </message>
    <message>
        <source>The picture is damaged: %1</source>
        <translation>이미지가 손상되었습니다: %1</translation>
    </message>
    <message>
        <source>Can&apos;t open %1: %2</source>
        <translation>%1을(를) 열 수 없습니다: %2</translation>
    </message>
</context>
<context>
    <name>DoshaInfo</name>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Associated with the elements</source>
        <translation>관련 원소</translation>
    </message>
    <message>
        <source>Governs</source>
        <translation>관장하는 기능</translation>
    </message>
    <message>
        <source>Connected with the following organs</source>
        <translation>관련 기관</translation>
    </message>
    <message>
        <source>Characteristics of imbalance may include</source>
        <translation>불균형의 특징은 다음과 같을 수 있습니다</translation>
    </message>
    <message>
        <source>To balance, Ayurveda recommends</source>
        <translation>균형을 위해 아유르베다가 권장하는 것</translation>
    </message>
    <message>
        <source>Energy deviation</source>
        <translation>에너지 편차</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>편차</translation>
    </message>
</context>
<context>
    <name>DoshaInformation</name>
    <message>
        <source>Vata</source>
        <translation>바타</translation>
    </message>
    <message>
        <source>air and ether (space)</source>
        <translation>공기와 에테르(공간)</translation>
    </message>
    <message>
        <source>movement, including breathing, circulation, and nerve impulses</source>
        <translation>호흡, 순환, 신경 자극을 포함한 움직임</translation>
    </message>
    <message>
        <source>colon, brain, thighs, bones, kidney, urinary bladder, pancreas</source>
        <translation>결장, 뇌, 허벅지, 뼈, 신장, 방광, 췌장</translation>
    </message>
    <message>
        <source>anxiety, insomnia, dry skin, and digestive issues</source>
        <translation>불안, 불면증, 건조한 피부, 소화 문제</translation>
    </message>
    <message>
        <source>warm and nourishing foods, routine, and practices that promote grounding and relaxation</source>
        <translation>따뜻하고 영양가 있는 음식, 규칙적인 생활, 안정감과 이완을 돕는 수련</translation>
    </message>
    <message>
        <source>Pitta</source>
        <translation>피타</translation>
    </message>
    <message>
        <source>fire and water</source>
        <translation>불과 물</translation>
    </message>
    <message>
        <source>digestion, metabolism, and energy production</source>
        <translation>소화, 신진대사, 에너지 생성</translation>
    </message>
    <message>
        <source>small intestine, liver, spleen, gallbladder, kidney, heart, pancreas</source>
        <translation>소장, 간, 비장, 담낭, 신장, 심장, 췌장</translation>
    </message>
    <message>
        <source>irritability, inflammation, acidity, and skin issues</source>
        <translation>과민함, 염증, 위산 과다, 피부 문제</translation>
    </message>
    <message>
        <source>cooling and soothing foods, mindfulness, and activities that promote a calm and composed state</source>
        <translation>몸을 식히고 진정시키는 음식, 마음챙김, 차분하고 침착한 상태를 돕는 활동</translation>
    </message>
    <message>
        <source>Kapha</source>
        <translation>카파</translation>
    </message>
    <message>
        <source>earth and water</source>
        <translation>흙과 물</translation>
    </message>
    <message>
        <source>structure and lubrication in the body</source>
        <translation>몸의 구조와 윤활</translation>
    </message>
    <message>
        <source>stomach, lungs, pericardium, triple warmer, urinary bladder, pancreas</source>
        <translation>위, 폐, 심포, 삼초, 방광, 췌장</translation>
    </message>
    <message>
        <source>lethargy, weight gain, congestion, and respiratory issues</source>
        <translation>무기력, 체중 증가, 울혈, 호흡기 문제</translation>
    </message>
    <message>
        <source>warm and light foods, regular exercise, and activities that promote stimulation and warmth</source>
        <translation>따뜻하고 가벼운 음식, 규칙적인 운동, 자극과 따뜻함을 주는 활동</translation>
    </message>
    <message>
        <source>Ayurveda, an ancient system of medicine that originated in India, recognizes three fundamental energies or doshas: Vata, Pitta and Kapha. Each dosha is a combination of two of the five elements and governs its own functions of body and mind. Every person is born with a unique proportion of the three doshas, the constitution called Prakriti. When the doshas move away from this natural balance, the imbalance is held to cause health issues.</source>
        <translation>인도에서 기원한 고대 의학 체계인 아유르베다는 세 가지 기본 에너지, 즉 도샤인 바타, 피타, 카파를 인정합니다. 각 도샤는 다섯 원소 중 두 가지가 결합된 것으로, 몸과 마음의 고유한 기능을 관장합니다. 모든 사람은 세 도샤의 고유한 비율, 즉 프라크리티라고 하는 체질을 가지고 태어납니다. 도샤가 이 자연스러운 균형에서 벗어나면 그 불균형이 건강 문제를 일으키는 것으로 봅니다.</translation>
    </message>
</context>
<context>
    <name>DoshasWidget</name>
    <message>
        <source>Energy deviation</source>
        <translation>에너지 편차</translation>
    </message>
    <message>
        <source>Dosha info</source>
        <translation>도샤 정보</translation>
    </message>
</context>
<context>
    <name>DownloadSource</name>
    <message>
        <source>Can&apos;t write %1: %2</source>
        <translation>%1에 쓸 수 없습니다: %2</translation>
    </message>
    <message>
        <source>The service sent no valid data.</source>
        <translation>서비스에서 유효한 데이터를 보내지 않았습니다.</translation>
    </message>
</context>
<context>
    <name>EditDocumentWindow</name>
    <message>
        <source>Edit document</source>
        <translation>문서 편집</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>도구 모음</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>인쇄</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>잘라내기</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>붙여넣기</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>실행 취소</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>다시 실행</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>굵게</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>기울임꼴</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>밑줄</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>왼쪽 맞춤</translation>
    </message>
    <message>
        <source>Align center</source>
        <translation>가운데 맞춤</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>오른쪽 맞춤</translation>
    </message>
    <message>
        <source>Align justify</source>
        <translation>양쪽 맞춤</translation>
    </message>
    <message>
        <source>Font color</source>
        <translation>글꼴 색</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>배경</translation>
    </message>
    <message>
        <source>Insert image</source>
        <translation>이미지 삽입</translation>
    </message>
    <message>
        <source>Page setup</source>
        <translation>페이지 설정</translation>
    </message>
    <message>
        <source>Print Document</source>
        <translation>문서 인쇄</translation>
    </message>
    <message>
        <source>Can&apos;t print the document.</source>
        <translation>문서를 인쇄할 수 없습니다.</translation>
    </message>
    <message>
        <source>Can&apos;t create the PDF document.</source>
        <translation>PDF 문서를 만들 수 없습니다.</translation>
    </message>
    <message>
        <source>Can&apos;t write %1: %2</source>
        <translation>%1에 쓸 수 없습니다: %2</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>PDF로 저장</translation>
    </message>
    <message>
        <source>The report has been edited.
Do you want to save it as PDF before closing?</source>
        <translation>보고서가 편집되었습니다.
닫기 전에 PDF로 저장하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>EditImageWindow</name>
    <message>
        <source>Edit finger image</source>
        <translation>손가락 이미지 편집</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>실행 취소</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>다시 실행</translation>
    </message>
    <message>
        <source>Brush size</source>
        <translation>브러시 크기</translation>
    </message>
    <message>
        <source>Edit ellipse</source>
        <translation>타원 편집</translation>
    </message>
    <message>
        <source>Reset ellipse</source>
        <translation>타원 초기화</translation>
    </message>
    <message>
        <source>Edit image</source>
        <translation>이미지 편집</translation>
    </message>
    <message>
        <source>Fill color</source>
        <translation>채우기 색</translation>
    </message>
    <message>
        <source>The picture has been edited.
Do you want to save your changes?</source>
        <translation>이미지가 편집되었습니다.
변경 내용을 저장하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>EditOfflineExpDialog</name>
    <message>
        <source>Edit offline experiment</source>
        <translation>오프라인 측정 편집</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>변경 사항 저장</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Can&apos;t write the finger picture %1. The picture stays as it was.</source>
        <translation>손가락 이미지 %1에 쓸 수 없습니다. 이미지는 그대로 유지됩니다.</translation>
    </message>
    <message>
        <source>The finger pictures you edited are not saved yet.
Do you want to save your changes?</source>
        <translation>편집한 손가락 이미지가 아직 저장되지 않았습니다.
변경 내용을 저장하시겠습니까?</translation>
    </message>
    <message>
        <source>Can&apos;t write the session file %1: %2
The edited pictures are kept: save them again, or close without saving.</source>
        <translation>측정 파일 %1에 쓸 수 없습니다: %2
편집한 이미지는 그대로 남아 있습니다. 다시 저장하거나 저장하지 않고 닫으십시오.</translation>
    </message>
</context>
<context>
    <name>EditStyleForm</name>
    <message>
        <source>Apply style</source>
        <translation>스타일 적용</translation>
    </message>
</context>
<context>
    <name>EnergyAnalysisPage</name>
    <message>
        <source>Energy Scan Analysis</source>
        <translation>에너지 스캔 분석</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>그림으로 저장</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>정보</translation>
    </message>
</context>
<context>
    <name>EnergyAreaDiagramPage</name>
    <message>
        <source>Area diagram</source>
        <translation>면적 다이어그램</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>그림으로 저장</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>See optimal area diagram</source>
        <translation>최적 면적 다이어그램 보기</translation>
    </message>
    <message>
        <source>&lt;table align=&quot;center&quot; border=&quot;0&quot; cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;Low&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td nowrap=&quot;nowrap&quot;&gt;Lowered&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;Optimal&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;Increased&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;High&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</source>
        <translation>&lt;table align=&quot;center&quot; border=&quot;0&quot; cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;낮음&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td nowrap=&quot;nowrap&quot;&gt;약간 낮음&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;최적&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;약간 높음&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;높음&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</translation>
    </message>
</context>
<context>
    <name>EnergyBalancePage</name>
    <message>
        <source>Energy balance</source>
        <translation>에너지 균형</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>그림으로 저장</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>&lt;table align=&quot;center&quot; border=&quot;0&quot; cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;Low&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td nowrap=&quot;nowrap&quot;&gt;Lowered&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;Optimal&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;Increased&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;High&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</source>
        <translation>&lt;table align=&quot;center&quot; border=&quot;0&quot; cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;낮음&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td nowrap=&quot;nowrap&quot;&gt;약간 낮음&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;최적&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;약간 높음&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;높음&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</translation>
    </message>
</context>
<context>
    <name>EnergyBalancePlot</name>
    <message>
        <source>Organ</source>
        <translation>기관</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>에너지</translation>
    </message>
    <message>
        <source>J</source>
        <translation>J</translation>
    </message>
    <message>
        <source>Very low</source>
        <translation>매우 낮음</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>낮음</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>Organs</comment>
        <translation>정상</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Organs</comment>
        <translation>높음</translation>
    </message>
    <message>
        <source>Very high</source>
        <comment>Organs</comment>
        <translation>매우 높음</translation>
    </message>
    <message>
        <source>left</source>
        <translation>왼쪽</translation>
    </message>
    <message>
        <source>right</source>
        <translation>오른쪽</translation>
    </message>
</context>
<context>
    <name>EnergyBiorhythmsPage</name>
    <message>
        <source>Biorhythms</source>
        <translation>바이오리듬</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>그림으로 저장</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>정보</translation>
    </message>
</context>
<context>
    <name>EnergyChakrasPage</name>
    <message>
        <source>Chakras</source>
        <translation>차크라</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>그림으로 저장</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>To use individual music you need to have Tandrel</source>
        <translation>개인 맞춤 음악을 사용하려면 Tandrel이 필요합니다</translation>
    </message>
    <message>
        <source>See balanced view</source>
        <translation>균형 보기</translation>
    </message>
    <message>
        <source>Colored view</source>
        <translation>컬러 보기</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>신경 중추</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>설명</translation>
    </message>
</context>
<context>
    <name>EnergyDiagramPage</name>
    <message>
        <source>Energy diagram</source>
        <translation>에너지 다이어그램</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>그림으로 저장</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>See optimal energy diagram</source>
        <translation>최적 에너지 다이어그램 보기</translation>
    </message>
    <message>
        <source>Show area diagram</source>
        <translation>면적 다이어그램 표시</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>&lt;table align=&quot;center&quot; border=&quot;0&quot; cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;Low&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td nowrap=&quot;nowrap&quot;&gt;Lowered&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;Optimal&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;Increased&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;High&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</source>
        <translation>&lt;table align=&quot;center&quot; border=&quot;0&quot; cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;낮음&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td nowrap=&quot;nowrap&quot;&gt;약간 낮음&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;최적&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;약간 높음&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;높음&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</translation>
    </message>
</context>
<context>
    <name>EnergyDoshasPage</name>
    <message>
        <source>Doshas</source>
        <translation>도샤</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>그림으로 저장</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>정보</translation>
    </message>
</context>
<context>
    <name>EnergyFieldPage</name>
    <message>
        <source>Energy</source>
        <translation>에너지</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>원본 이미지 표시</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>에너지 팔레트</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>대비 팔레트</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>그림으로 저장</translation>
    </message>
    <message>
        <source>Save all pictures</source>
        <translation>모든 그림 저장</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>정보</translation>
    </message>
</context>
<context>
    <name>EnergyFingersPage</name>
    <message>
        <source>Fingers</source>
        <translation>손가락</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>원본 이미지 표시</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>에너지 팔레트</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>대비 팔레트</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>그림으로 저장</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>정보</translation>
    </message>
</context>
<context>
    <name>EnergyOrgansPage</name>
    <message>
        <source>Organs energy</source>
        <translation>기관 에너지</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>그림으로 저장</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Left side</source>
        <translation>왼쪽</translation>
    </message>
    <message>
        <source>Right side</source>
        <translation>오른쪽</translation>
    </message>
    <message>
        <source>Organs and systems</source>
        <translation>기관 및 계통</translation>
    </message>
    <message>
        <source>&lt;table align=&quot;center&quot; border=&quot;0&quot; cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;Low&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td nowrap=&quot;nowrap&quot;&gt;Lowered&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;Optimal&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;Increased&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;High&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</source>
        <translation>&lt;table align=&quot;center&quot; border=&quot;0&quot; cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;낮음&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td nowrap=&quot;nowrap&quot;&gt;약간 낮음&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;최적&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;약간 높음&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;높음&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</translation>
    </message>
</context>
<context>
    <name>EnergyProductsPage</name>
    <message>
        <source>Information</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>PDF로 저장</translation>
    </message>
</context>
<context>
    <name>EnergyVertebrasPage</name>
    <message>
        <source>Vertebras</source>
        <translation>척추뼈</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>그림으로 저장</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Left side</source>
        <translation>왼쪽</translation>
    </message>
    <message>
        <source>Right side</source>
        <translation>오른쪽</translation>
    </message>
    <message>
        <source>Levels of Energy</source>
        <translation>에너지 수준</translation>
    </message>
    <message>
        <source>Left - Right balance (sympathetic - parasympathetic)</source>
        <translation>좌우 균형(교감 - 부교감)</translation>
    </message>
    <message>
        <source>&lt;table align=&quot;center&quot; border=&quot;0&quot; cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;Low&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td nowrap=&quot;nowrap&quot;&gt;Lowered&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;Optimal&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;Increased&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;High&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</source>
        <translation>&lt;table align=&quot;center&quot; border=&quot;0&quot; cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;낮음&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td nowrap=&quot;nowrap&quot;&gt;약간 낮음&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;최적&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;약간 높음&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;높음&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</translation>
    </message>
</context>
<context>
    <name>EnergyWindow</name>
    <message>
        <source>Fingers</source>
        <translation>손가락</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>원본 이미지 표시</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>에너지 팔레트</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>대비 팔레트</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>그림으로 저장</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>에너지</translation>
    </message>
    <message>
        <source>Save all pictures</source>
        <translation>모든 그림 저장</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>차크라</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>신경 중추</translation>
    </message>
    <message>
        <source>Left side</source>
        <translation>왼쪽</translation>
    </message>
    <message>
        <source>Right side</source>
        <translation>오른쪽</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>도샤</translation>
    </message>
    <message>
        <source>Vertebras</source>
        <translation>척추뼈</translation>
    </message>
    <message>
        <source>Area diagram</source>
        <translation>면적 다이어그램</translation>
    </message>
    <message>
        <source>Energy diagram</source>
        <translation>에너지 다이어그램</translation>
    </message>
    <message>
        <source>Organs energy</source>
        <translation>기관 에너지</translation>
    </message>
    <message>
        <source>Biorhythms</source>
        <translation>바이오리듬</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>PDF로 저장</translation>
    </message>
    <message>
        <source>Energy field</source>
        <translation>에너지장</translation>
    </message>
    <message>
        <source>Yin Yang</source>
        <translation>음양</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>균형</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>분석</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>제품</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>보고서</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>CSV로 내보내기</translation>
    </message>
    <message>
        <source>Hover over to see description</source>
        <translation>마우스를 올리면 설명이 표시됩니다</translation>
    </message>
    <message>
        <source>To use individual music you need to have Tandrel (&lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;)</source>
        <translation>개인 맞춤 음악을 사용하려면 Tandrel(&lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;)이 필요합니다</translation>
    </message>
    <message>
        <source>How to interprete?</source>
        <translation>해석 방법</translation>
    </message>
    <message>
        <source>Energy reserve</source>
        <translation>에너지 보유량</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>불러오는 중...</translation>
    </message>
    <message>
        <source>(parameters)</source>
        <translation>(매개변수)</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG 파일 (*.png)</translation>
    </message>
    <message>
        <source>Can&apos;t write %1.</source>
        <translation>%1에 쓸 수 없습니다.</translation>
    </message>
    <message>
        <source>Save energy field</source>
        <translation>에너지장 저장</translation>
    </message>
    <message>
        <source>(energy field)</source>
        <translation>(에너지장)</translation>
    </message>
    <message>
        <source>(area diagram)</source>
        <translation>(면적 다이어그램)</translation>
    </message>
    <message>
        <source>(energy diagram)</source>
        <translation>(에너지 다이어그램)</translation>
    </message>
    <message>
        <source>(balance %1)</source>
        <translation>(균형 %1)</translation>
    </message>
    <message>
        <source>(biorhythms)</source>
        <translation>(바이오리듬)</translation>
    </message>
    <message>
        <source>(fingers)</source>
        <translation>(손가락)</translation>
    </message>
    <message>
        <source>(organs energy)</source>
        <translation>(기관 에너지)</translation>
    </message>
    <message>
        <source>(yin yang)</source>
        <translation>(음양)</translation>
    </message>
    <message>
        <source>Select a directory to save the pictures</source>
        <translation>그림을 저장할 폴더 선택</translation>
    </message>
    <message>
        <source>(organs balance)</source>
        <translation>(기관 균형)</translation>
    </message>
    <message>
        <source>These pictures could not be written:
%1</source>
        <translation>다음 그림을 쓸 수 없습니다:
%1</translation>
    </message>
    <message>
        <source>Save music</source>
        <translation>음악 저장</translation>
    </message>
    <message>
        <source>(music)</source>
        <translation>(음악)</translation>
    </message>
    <message>
        <source>MP3 files (*.mp3)</source>
        <translation>MP3 파일 (*.mp3)</translation>
    </message>
    <message>
        <source>Creating music based on of this center alignment</source>
        <translation>이 중추의 정렬도를 바탕으로 음악 만들기</translation>
    </message>
    <message>
        <source>Creating music based on of this chakra alignment</source>
        <translation>이 차크라의 정렬도를 바탕으로 음악 만들기</translation>
    </message>
    <message>
        <source>The music could not be written: %1</source>
        <translation>음악을 쓸 수 없습니다: %1</translation>
    </message>
    <message>
        <source>(Conclusions)</source>
        <translation type="vanished">(결론)</translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation>다운로드 실패: %1</translation>
    </message>
    <message>
        <source>(products)</source>
        <translation>(제품)</translation>
    </message>
    <message>
        <source>Here you can see the actual sectors distribution for each finger by clicking on any finger – pop-up window will appear.&lt;br&gt;&lt;br&gt;Click the pallet button (in the top left corner of the pop-up window) to see the raw image in a grey-scale mode.&lt;br&gt;This mode uses 256 grades, so it is much more informative in terms of visual analysis than colored mode with only 10 grades.</source>
        <translation>손가락을 클릭하면 팝업 창이 나타나 각 손가락의 실제 섹터 분포를 볼 수 있습니다.&lt;br&gt;&lt;br&gt;팝업 창 왼쪽 위의 팔레트 버튼을 클릭하면 원본 이미지를 회색조 모드로 볼 수 있습니다.&lt;br&gt;이 모드는 256단계를 사용하므로 10단계뿐인 컬러 모드보다 시각적 분석에 훨씬 더 많은 정보를 제공합니다.</translation>
    </message>
    <message>
        <source>This tab should be used for visual assessment of the glow in order to find abnormal emissions.&lt;br&gt;&lt;br&gt;The light around the body model is not a photograph: it is a projection of the sectors of all ten finger pictures onto the zones of the body that the sectors stand for, drawn in artificial colours. The left and right views show the two sides, the middle view the front.&lt;br&gt;&lt;br&gt;Look for places where the glow is much narrower or much wider than around the rest of the body, for gaps in the outline and for single bright spots. Hover over a part of the glow to see which finger sector it comes from; click it to open that finger.&lt;br&gt;&lt;br&gt;The number in the title is the energy of the front view in 10&lt;sup&gt;-2&lt;/sup&gt; Joules. The raw grey-scale pictures of the fingers are on the &quot;Fingers&quot; tab.</source>
        <translation>이 탭은 비정상적인 방출을 찾기 위해 발광을 시각적으로 평가하는 데 사용합니다.&lt;br&gt;&lt;br&gt;인체 모델 주위의 빛은 사진이 아닙니다. 열 손가락 이미지의 섹터를 각 섹터가 나타내는 신체 부위에 투영하여 인공적인 색으로 그린 것입니다. 왼쪽과 오른쪽 보기는 양 측면을, 가운데 보기는 정면을 보여 줍니다.&lt;br&gt;&lt;br&gt;발광이 몸의 다른 부분보다 훨씬 좁거나 넓은 곳, 윤곽의 끊긴 부분, 고립된 밝은 점을 찾으십시오. 발광의 한 부분 위에 마우스를 올리면 어느 손가락 섹터에서 온 것인지 표시되며, 클릭하면 해당 손가락이 열립니다.&lt;br&gt;&lt;br&gt;제목의 숫자는 정면 보기의 에너지(단위 10&lt;sup&gt;-2&lt;/sup&gt; 줄)입니다. 손가락의 원본 회색조 이미지는 &quot;손가락&quot; 탭에 있습니다.</translation>
    </message>
    <message>
        <source>&quot;Yin – Yang balance&quot; program is about 12 energy meridians based on the Traditional Chinese Medicine (TCM).&lt;br&gt;&lt;br&gt;Each meridian is fed by sectors of the finger pictures: the sectors of the left hand give the meridian&apos;s left side, those of the right hand its right side. Select a meridian in the list to see its course on the body, its finger sectors and its description.&lt;br&gt;&lt;br&gt;Two values are given for every meridian, in brackets after its name and as the two squares before it: the energy (the left square), the mean energy of its sectors in 10&lt;sup&gt;-2&lt;/sup&gt; Joules, and the balance (the right square), how close the energies of its left and right side are, 100% meaning equal.&lt;br&gt;&lt;br&gt;A meridian that has sectors on one hand only has no second side to compare, so it shows no balance and its right square stays empty.</source>
        <translation>&quot;음양 균형&quot; 프로그램은 전통 중국 의학(TCM)에 기반한 12개의 에너지 경락을 다룹니다.&lt;br&gt;&lt;br&gt;각 경락은 손가락 이미지의 섹터에서 데이터를 얻습니다. 왼손의 섹터는 경락의 왼쪽을, 오른손의 섹터는 오른쪽을 이룹니다. 목록에서 경락을 선택하면 몸에서의 경로, 해당 손가락 섹터 및 설명을 볼 수 있습니다.&lt;br&gt;&lt;br&gt;각 경락에는 두 가지 값이 이름 뒤의 괄호 안과 이름 앞의 두 사각형으로 표시됩니다. 에너지(왼쪽 사각형)는 해당 섹터의 평균 에너지로 단위는 10&lt;sup&gt;-2&lt;/sup&gt; 줄이며, 균형(오른쪽 사각형)은 왼쪽과 오른쪽의 에너지가 얼마나 가까운지를 나타내고 100%는 같음을 의미합니다.&lt;br&gt;&lt;br&gt;한 손에만 섹터가 있는 경락은 비교할 반대쪽이 없으므로 균형이 표시되지 않으며 오른쪽 사각형은 비어 있습니다.</translation>
    </message>
    <message>
        <source>In this tab you see integral parameters of the whole scan. They are available for full scans and for stress scans.&lt;br&gt;&lt;br&gt;&lt;b&gt;Stress&lt;/b&gt; – the tension of the nervous system: &quot;Calm&quot; 0.0 to 2.0, &quot;Optimal&quot; 2.0 to 3.0, &quot;Increased&quot; 3.0 to 4.0, &quot;High&quot; 4.0 to 6.0, &quot;Very high&quot; 6.0 to 8.0, &quot;Excessive&quot; 8.0 to 10.0.&lt;br&gt;&lt;br&gt;&lt;b&gt;Energy&lt;/b&gt; – the energy reserve of the whole body: &quot;Low&quot; below 20, &quot;Lowered&quot; 20 to 40, &quot;Optimal&quot; 40 to 60, &quot;Heightened&quot; 60 to 80, &quot;High&quot; above 80.&lt;br&gt;&lt;br&gt;&lt;b&gt;Organs balance&lt;/b&gt; – how evenly the energy of the paired organs is shared between the left and the right side: &quot;Very low&quot; below 40%, &quot;Low&quot; 40% to 70%, &quot;Optimal&quot; 70% to 100%.&lt;br&gt;&lt;br&gt;&lt;b&gt;Organs disbalance, %&lt;/b&gt; – which side dominates and how strongly; negative values mean the left hand, positive values the right hand: &quot;Optimal&quot; -5 to 5, &quot;Medium&quot; 5 to 10, &quot;High&quot; 10 to 15 either way.&lt;br&gt;&lt;br&gt;&lt;b&gt;Number of organs in disbalance&lt;/b&gt; – how many organs have more energy on the left (left bar) and on the right (right bar): &quot;Optimal&quot; up to 5, &quot;Medium&quot; 5 to 10, &quot;High&quot; above 10.&lt;br&gt;&lt;br&gt;&lt;b&gt;Averaged disbalance energy&lt;/b&gt; – how large the difference between the sides is, in 10&lt;sup&gt;-2&lt;/sup&gt; Joules: &quot;Optimal&quot; up to 1.5, &quot;Medium&quot; 1.5 to 2.3, &quot;High&quot; above 2.3.</source>
        <translation>이 탭에는 스캔 전체의 통합 매개변수가 표시됩니다. 전체 스캔과 스트레스 스캔에서 사용할 수 있습니다.&lt;br&gt;&lt;br&gt;&lt;b&gt;스트레스&lt;/b&gt; – 신경계의 긴장도: &quot;평온&quot; 0.0~2.0, &quot;최적&quot; 2.0~3.0, &quot;약간 높음&quot; 3.0~4.0, &quot;높음&quot; 4.0~6.0, &quot;매우 높음&quot; 6.0~8.0, &quot;과도함&quot; 8.0~10.0.&lt;br&gt;&lt;br&gt;&lt;b&gt;에너지&lt;/b&gt; – 몸 전체의 에너지 보유량: &quot;낮음&quot; 20 미만, &quot;약간 낮음&quot; 20~40, &quot;최적&quot; 40~60, &quot;약간 높음&quot; 60~80, &quot;높음&quot; 80 초과.&lt;br&gt;&lt;br&gt;&lt;b&gt;기관 균형&lt;/b&gt; – 쌍을 이루는 기관의 에너지가 왼쪽과 오른쪽에 얼마나 고르게 나뉘어 있는지: &quot;매우 낮음&quot; 40% 미만, &quot;낮음&quot; 40%~70%, &quot;최적&quot; 70%~100%.&lt;br&gt;&lt;br&gt;&lt;b&gt;기관 불균형, %&lt;/b&gt; – 어느 쪽이 얼마나 강하게 우세한지. 음수 값은 왼손, 양수 값은 오른손을 의미합니다: &quot;최적&quot; -5~5, &quot;중간&quot; 5~10, &quot;높음&quot; 어느 방향이든 10~15.&lt;br&gt;&lt;br&gt;&lt;b&gt;불균형 기관 수&lt;/b&gt; – 왼쪽에 에너지가 더 많은 기관(왼쪽 막대)과 오른쪽에 에너지가 더 많은 기관(오른쪽 막대)의 수: &quot;최적&quot; 5 이하, &quot;중간&quot; 5~10, &quot;높음&quot; 10 초과.&lt;br&gt;&lt;br&gt;&lt;b&gt;평균 불균형 에너지&lt;/b&gt; – 양쪽 간 차이의 크기(단위 10&lt;sup&gt;-2&lt;/sup&gt; 줄): &quot;최적&quot; 1.5 이하, &quot;중간&quot; 1.5~2.3, &quot;높음&quot; 2.3 초과.</translation>
    </message>
    <message>
        <source>Value for each organ and system is based on Area parameter of glow: ratio between the calibration cylinder and finger glow.&lt;br&gt;&lt;br&gt;The left circle shows the sectors of the left hand, the right circle those of the right hand. The green ring is the optimal range from -1 to 1; points inside it are lowered (below -1) or low (below -2), points outside it heightened (above 1) or high (above 2). &quot;See optimal area diagram&quot; draws the optimal range as a reference.&lt;br&gt;&lt;br&gt;A sector that differs much between the left and the right diagram shows an imbalance of that organ or system: compare the two sides sector by sector. Differences that come back in several scans matter more than a single one. Click a sector to open its finger picture.</source>
        <translation>각 기관과 계통의 값은 발광의 면적 매개변수, 즉 손가락 발광과 보정 실린더 발광 사이의 비율을 기준으로 합니다.&lt;br&gt;&lt;br&gt;왼쪽 원은 왼손의 섹터를, 오른쪽 원은 오른손의 섹터를 보여 줍니다. 녹색 링은 -1에서 1까지의 최적 범위입니다. 링 안쪽의 점은 약간 낮음(-1 미만) 또는 낮음(-2 미만), 링 바깥쪽의 점은 약간 높음(1 초과) 또는 높음(2 초과)입니다. &quot;최적 면적 다이어그램 보기&quot;를 선택하면 최적 범위가 기준으로 그려집니다.&lt;br&gt;&lt;br&gt;왼쪽과 오른쪽 다이어그램에서 크게 다른 섹터는 해당 기관 또는 계통의 불균형을 나타냅니다. 섹터별로 양쪽을 비교하십시오. 여러 스캔에서 반복되는 차이가 한 번의 차이보다 더 중요합니다. 섹터를 클릭하면 해당 손가락 이미지가 열립니다.</translation>
    </message>
    <message>
        <source>Value for each organ and system is based on Energy parameter (Area * Intensity * Correction coefficient).&lt;br&gt;&lt;br&gt;The values are in 10&lt;sup&gt;-2&lt;/sup&gt; Joules: up to 2 low, 2 to 4 lowered, 4 to 6 optimal, 6 to 8 heightened, above 8 high. The energy reserve under the diagram tells how much energy the body has to spare.&lt;br&gt;&lt;br&gt;As on the area diagram, the left circle is the left hand and the right circle the right hand; a sector that differs much between the two shows an imbalance of that organ or system.&lt;br&gt;&lt;br&gt;&quot;Show area diagram&quot; lays the area values over the energy values. Sectors whose energy is well above what their area suggests are marked yellow, those well below it red, the others green.</source>
        <translation>각 기관과 계통의 값은 에너지 매개변수(면적 * 강도 * 보정 계수)를 기준으로 합니다.&lt;br&gt;&lt;br&gt;값의 단위는 10&lt;sup&gt;-2&lt;/sup&gt; 줄입니다: 2 이하는 낮음, 2~4는 약간 낮음, 4~6은 최적, 6~8은 약간 높음, 8 초과는 높음. 다이어그램 아래의 에너지 보유량은 몸에 여유 에너지가 얼마나 있는지를 나타냅니다.&lt;br&gt;&lt;br&gt;면적 다이어그램과 마찬가지로 왼쪽 원은 왼손, 오른쪽 원은 오른손입니다. 둘 사이에서 크게 다른 섹터는 해당 기관 또는 계통의 불균형을 나타냅니다.&lt;br&gt;&lt;br&gt;&quot;면적 다이어그램 표시&quot;를 선택하면 면적 값이 에너지 값 위에 겹쳐 표시됩니다. 에너지가 면적에 비해 훨씬 높은 섹터는 노란색, 훨씬 낮은 섹터는 빨간색, 나머지는 녹색으로 표시됩니다.</translation>
    </message>
    <message>
        <source>List of organs and systems that have sectors on both hands. Pay attention to the highlighted columns and also the highest and lowest columns, even if they are not highlighted.&lt;br&gt;Dimmed columns – imbalance is below 20%, normal.&lt;br&gt;Highlighted columns – imbalanced state, significant (over 20%) difference of energy between left and right hands.&lt;br&gt;Temporary imbalance can happen almost for any organ or system – it can be a normal adaptation reaction of the organism to any internal or external processes/influences.&lt;br&gt;It is important for the interpretation to see results of several scans for the given person and find the columns that are frequently or constantly imbalanced.&lt;br&gt;For example, if some column is highlighted only in 1 scan from 4 – it is most probably some temporary adaptation. Nothing to worry about.&lt;br&gt;Imbalance higher than 40% is considered as significant even if captured only once. See the actual imbalance value on the &quot;Organs energy&quot; tab.&lt;br&gt;&lt;i&gt;&lt;b&gt;Hint&lt;/b&gt;: Find maximum 3 most imbalanced organs and concentrate on them.&lt;/i&gt;</source>
        <translation>양손 모두에 섹터가 있는 기관 및 계통의 목록입니다. 강조 표시된 막대와, 강조 표시되지 않았더라도 가장 높고 가장 낮은 막대에 주목하십시오.&lt;br&gt;흐리게 표시된 막대 – 불균형이 20% 미만으로 정상입니다.&lt;br&gt;강조 표시된 막대 – 불균형 상태로, 왼손과 오른손 사이의 에너지 차이가 큽니다(20% 초과).&lt;br&gt;일시적인 불균형은 거의 모든 기관이나 계통에서 나타날 수 있으며, 이는 내부 또는 외부의 여러 과정이나 영향에 대한 신체의 정상적인 적응 반응일 수 있습니다.&lt;br&gt;해석할 때는 해당 인물의 여러 스캔 결과를 보고 자주 또는 지속적으로 불균형인 막대를 찾는 것이 중요합니다.&lt;br&gt;예를 들어 어떤 막대가 4번의 스캔 중 1번만 강조 표시되었다면 이는 일시적인 적응일 가능성이 높으므로 걱정할 필요가 없습니다.&lt;br&gt;40%를 넘는 불균형은 한 번만 나타나더라도 유의한 것으로 간주합니다. 실제 불균형 값은 &quot;기관 에너지&quot; 탭에서 확인하십시오.&lt;br&gt;&lt;i&gt;&lt;b&gt;팁&lt;/b&gt;: 불균형이 가장 큰 기관을 최대 3개 찾아 그 기관에 집중하십시오.&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Full list of organs and systems and corresponding Energy and Balance levels.&lt;br&gt;Values are the same as on the &quot;Balance&quot; tab and &quot;Energy reserve&quot; diagrams + average values for the whole system.&lt;br&gt;Here you can assess not only the Energy and Balance parameters, but also make a visual analysis of the glow and see which sectors are taken into consideration.&lt;br&gt;Left square represents Energy value, while right square represents Balance value. Actual values are given in the brackets right after the name of the organ or system in the same sequence.&lt;br&gt;In the Digestive system most of the organs have sectors only on one hand – henceforth they do not have the Balance parameter (as it can’t be calculated). For these organs you can see only the Energy parameter.</source>
        <translation>모든 기관 및 계통과 그에 해당하는 에너지 및 균형 수준의 전체 목록입니다.&lt;br&gt;값은 &quot;균형&quot; 탭과 &quot;에너지 보유량&quot; 다이어그램의 값과 같으며, 계통 전체의 평균값이 추가됩니다.&lt;br&gt;여기에서는 에너지와 균형 매개변수를 평가할 수 있을 뿐만 아니라 발광을 시각적으로 분석하고 어떤 섹터가 반영되었는지 확인할 수 있습니다.&lt;br&gt;왼쪽 사각형은 에너지 값, 오른쪽 사각형은 균형 값을 나타냅니다. 실제 값은 기관 또는 계통 이름 바로 뒤의 괄호 안에 같은 순서로 표시됩니다.&lt;br&gt;소화계에서는 대부분의 기관이 한 손에만 섹터가 있으므로 균형 매개변수가 없습니다(계산할 수 없음). 이러한 기관은 에너지 매개변수만 볼 수 있습니다.</translation>
    </message>
    <message>
        <source>This graph is dependent on the date of birth as all 3 biorhythms – physical, emotional and intellectual, are calculated from this date. If there is no date of birth assigned to the Card – you will not see Biorhythms tab in the scan results.&lt;br&gt;&lt;br&gt;Each cycle has its own length (wavelength). You can select the months for which you want to see the forecast.&lt;br&gt;&lt;br&gt;Pay attention to the days when all 3 cycles are at the bottom (hypofunction). These days may represent difficult period for the person. Ask the person to be more careful on such days.</source>
        <translation>이 그래프는 생년월일에 따라 달라집니다. 신체, 감정, 지성의 세 가지 바이오리듬이 모두 이 날짜를 기준으로 계산되기 때문입니다. 카드에 생년월일이 지정되어 있지 않으면 스캔 결과에 바이오리듬 탭이 표시되지 않습니다.&lt;br&gt;&lt;br&gt;각 주기에는 고유한 길이(파장)가 있습니다. 예측을 보고 싶은 달을 선택할 수 있습니다.&lt;br&gt;&lt;br&gt;세 주기가 모두 바닥(기능 저하)에 있는 날에 주의하십시오. 이러한 날은 해당 인물에게 힘든 시기일 수 있습니다. 그런 날에는 더 조심하도록 안내하십시오.</translation>
    </message>
    <message>
        <source>(Energy report)</source>
        <translation>(에너지 보고서)</translation>
    </message>
    <message>
        <source>The music could not be made: its sound %1 is missing.</source>
        <translation>음악을 만들 수 없습니다: 사운드 %1이(가) 없습니다.</translation>
    </message>
    <message>
        <source>The music was saved to %1.</source>
        <translation>음악이 %1에 저장되었습니다.</translation>
    </message>
</context>
<context>
    <name>EnergyWindowLogic</name>
    <message>
        <source>Right side</source>
        <translation>오른쪽</translation>
    </message>
    <message>
        <source>Left side</source>
        <translation>왼쪽</translation>
    </message>
    <message>
        <source>L/R</source>
        <translation>좌/우</translation>
    </message>
    <message>
        <source>Lowest energy</source>
        <translation>최저 에너지</translation>
    </message>
    <message>
        <source>No organ or system has an energy below the optimal zone.</source>
        <translation>에너지가 최적 구간보다 낮은 기관이나 계통이 없습니다.</translation>
    </message>
    <message>
        <source>Largest imbalance</source>
        <translation>최대 불균형</translation>
    </message>
    <message>
        <source>No paired organ differs by more than %1% between the left and the right side.</source>
        <translation type="vanished">왼쪽과 오른쪽이 %1% 넘게 차이 나는 쌍 기관이 없습니다.</translation>
    </message>
    <message>
        <source>No organ is in disbalance.</source>
        <translation>불균형 기관이 없습니다.</translation>
    </message>
    <message>
        <source>Number of organs in disbalance: %1 on the left side, %2 on the right side.</source>
        <translation>불균형 기관 수: 왼쪽 %1, 오른쪽 %2.</translation>
    </message>
    <message>
        <source>No paired organ or system differs by more than %1% between the left and the right side.</source>
        <translation>왼쪽과 오른쪽이 %1% 넘게 차이 나는 쌍 기관이나 계통이 없습니다.</translation>
    </message>
    <message>
        <source>This session was measured offline and has not been analysed: the service computes its results when the session is uploaded. Until then only its finger pictures are shown.</source>
        <translation>이 세션은 오프라인으로 측정되어 분석되지 않았습니다. 세션을 업로드하면 서비스가 결과를 계산합니다. 그때까지는 손가락 이미지만 표시됩니다.</translation>
    </message>
    <message>
        <source>This session has no results of an analysis: they are drawn from all ten fingers, and %1 of them were measured.</source>
        <translation>이 세션에는 분석 결과가 없습니다. 결과는 열 손가락 모두에서 얻으며, 그중 %1개만 측정되었습니다.</translation>
    </message>
    <message>
        <source>This session has no results of an analysis: the service has drawn none from its finger pictures.</source>
        <translation>이 세션에는 분석 결과가 없습니다. 서비스가 손가락 이미지에서 결과를 얻지 못했습니다.</translation>
    </message>
</context>
<context>
    <name>EnergyYinYangPage</name>
    <message>
        <source>Yin – Yang balance</source>
        <translation>음양 균형</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>그림으로 저장</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Left side</source>
        <translation>왼쪽</translation>
    </message>
    <message>
        <source>Right side</source>
        <translation>오른쪽</translation>
    </message>
    <message>
        <source>Meridian</source>
        <translation>경락</translation>
    </message>
    <message>
        <source>&lt;table align=&quot;center&quot; border=&quot;0&quot; cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;Low&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td nowrap=&quot;nowrap&quot;&gt;Lowered&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;Optimal&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;Increased&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;High&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</source>
        <translation>&lt;table align=&quot;center&quot; border=&quot;0&quot; cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;&lt;tr&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#e6859f&quot;&gt;&lt;/td&gt;&lt;td&gt;낮음&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#f0ba8a&quot;&gt;&lt;/td&gt;&lt;td nowrap=&quot;nowrap&quot;&gt;약간 낮음&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#b3d79c&quot;&gt;&lt;/td&gt;&lt;td&gt;최적&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fbf9d2&quot;&gt;&lt;/td&gt;&lt;td&gt;약간 높음&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;&lt;td width=&quot;15&quot; bgcolor=&quot;#fcf5a5&quot;&gt;&lt;/td&gt;&lt;td&gt;높음&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>설명</translation>
    </message>
</context>
<context>
    <name>EnvironmentCloudWidget</name>
    <message>
        <source>Deviation</source>
        <translation>편차</translation>
    </message>
    <message>
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <source>r.u.</source>
        <translation>상대 단위</translation>
    </message>
    <message>
        <source>10E-2 J</source>
        <translation type="vanished">10E-2 J</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>면적</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>강도</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>에너지</translation>
    </message>
</context>
<context>
    <name>ExpLastModel</name>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Created (length)</source>
        <translation>생성 일시(길이)</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>생성 일시</translation>
    </message>
</context>
<context>
    <name>ExpLastWidget</name>
    <message>
        <source>Last scans</source>
        <translation>최근 스캔</translation>
    </message>
</context>
<context>
    <name>ExpListContainer</name>
    <message>
        <source>Experiments</source>
        <translation>측정</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>비교</translation>
    </message>
    <message>
        <source>Send...</source>
        <translation>보내기...</translation>
    </message>
    <message>
        <source>Send to user</source>
        <translation>사용자에게 보내기</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>필터</translation>
    </message>
    <message>
        <source>Filter by date</source>
        <translation>날짜로 필터링</translation>
    </message>
    <message>
        <source>Filter by type</source>
        <translation>유형으로 필터링</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>잘라내기</translation>
    </message>
    <message>
        <source>Cut to paste in other card</source>
        <translation>잘라내어 다른 카드에 붙여넣기</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>붙여넣기</translation>
    </message>
    <message>
        <source>Paste experiment</source>
        <translation>측정 붙여넣기</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>라벨</translation>
    </message>
    <message>
        <source>Type to search...</source>
        <translation>검색...</translation>
    </message>
    <message>
        <source>Add a note</source>
        <translation>메모 추가</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>변경 사항 저장</translation>
    </message>
    <message>
        <source>Type to enter text...</source>
        <translation>텍스트 입력...</translation>
    </message>
    <message>
        <source>All</source>
        <translation>전체</translation>
    </message>
    <message>
        <source>No label</source>
        <translation>라벨 없음</translation>
    </message>
    <message>
        <source>Empty label</source>
        <translation>빈 라벨</translation>
    </message>
    <message>
        <source>Edit labels...</source>
        <translation>라벨 편집...</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Delete experiment?</source>
        <translation>측정을 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Please enter LOGIN of the %1 user whom to send experiment to.</source>
        <translation>측정을 보낼 %1 사용자의 로그인 이름을 입력하십시오.</translation>
    </message>
    <message>
        <source>Error sending experiment.</source>
        <translation>측정 전송 중 오류가 발생했습니다.</translation>
    </message>
    <message>
        <source> Invalid login.</source>
        <translation> 로그인 이름이 잘못되었습니다.</translation>
    </message>
    <message>
        <source> Experiment already sent.</source>
        <translation> 측정이 이미 전송되었습니다.</translation>
    </message>
    <message>
        <source>Experiment has been sent.</source>
        <translation>측정을 전송했습니다.</translation>
    </message>
    <message>
        <source>The note of the session of %1 is not saved.
Do you want to save it?</source>
        <translation>%1 측정의 메모가 저장되지 않았습니다.
저장하시겠습니까?</translation>
    </message>
    <message>
        <source>Can&apos;t save the note of the session of %1: %2</source>
        <translation>%1 측정의 메모를 저장할 수 없습니다: %2</translation>
    </message>
</context>
<context>
    <name>ExpListModel</name>
    <message>
        <source>Created (length)</source>
        <translation>생성 일시(길이)</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>생성 일시</translation>
    </message>
</context>
<context>
    <name>ExpListView</name>
    <message>
        <source>Loading...</source>
        <translation>불러오는 중...</translation>
    </message>
    <message>
        <source>Error loading experiment file.</source>
        <translation>측정 파일 불러오기 오류.</translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation>다운로드 실패: %1</translation>
    </message>
    <message>
        <source>the document did not arrive complete</source>
        <translation>문서가 완전히 수신되지 않았습니다</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>오류</translation>
    </message>
</context>
<context>
    <name>ExpListWidget</name>
    <message>
        <source>Energy scans</source>
        <translation>에너지 스캔</translation>
    </message>
</context>
<context>
    <name>ExpRecvModel</name>
    <message>
        <source>From user</source>
        <translation>보낸 사용자</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Created (length)</source>
        <translation>생성 일시(길이)</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>생성 일시</translation>
    </message>
</context>
<context>
    <name>ExpRecvWidget</name>
    <message>
        <source>Received scans</source>
        <translation>받은 스캔</translation>
    </message>
</context>
<context>
    <name>ExpTypesModel</name>
    <message>
        <source>Full Scan</source>
        <translation>전체 스캔</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>스트레스 스캔</translation>
    </message>
    <message>
        <source>One Finger Scan</source>
        <translation>한 손가락 스캔</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>환경</translation>
    </message>
    <message>
        <source>Before-After</source>
        <translation>전후 비교</translation>
    </message>
    <message>
        <source>Meditation Scan</source>
        <translation>명상 스캔</translation>
    </message>
</context>
<context>
    <name>ExperimentPropertyModel</name>
    <message>
        <source>Invalid return value.</source>
        <translation>반환 값이 잘못되었습니다.</translation>
    </message>
</context>
<context>
    <name>ExperimentTempFile</name>
    <message>
        <source>The environment series of %1 started %2 was not uploaded: %3 It is kept and sent again at the next start.</source>
        <translation>%2에 시작한 %1의 환경 시리즈가 업로드되지 않았습니다: %3 보관되며 다음 시작 시 다시 전송됩니다.</translation>
    </message>
    <message>
        <source>Its session type %1 is unknown.</source>
        <translation>측정 유형 %1은(는) 알 수 없습니다.</translation>
    </message>
    <message>
        <source>The environment series of %1 started %2 was recorded under the login %3. It is kept and uploaded when %3 logs in.</source>
        <translation>%2에 시작된 %1의 환경 시리즈는 로그인 %3(으)로 기록되었습니다. 보관되며 %3이(가) 로그인할 때 업로드됩니다.</translation>
    </message>
</context>
<context>
    <name>ExportFingerParamsDialog</name>
    <message>
        <source>Export options</source>
        <translation>내보내기 옵션</translation>
    </message>
    <message>
        <source>Sectors</source>
        <translation>섹터</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>모두 선택</translation>
    </message>
    <message>
        <source>Unselect all</source>
        <translation>모두 선택 해제</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>매개변수</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>전체 이미지</translation>
    </message>
    <message>
        <source>Please select at least one parameter and sector</source>
        <translation>매개변수와 섹터를 하나 이상 선택하십시오</translation>
    </message>
</context>
<context>
    <name>ExtTextBrowser</name>
    <message>
        <source>Loading images...</source>
        <translation>이미지를 불러오는 중...</translation>
    </message>
</context>
<context>
    <name>ExtTextEdit</name>
    <message>
        <source>Resize image...</source>
        <translation>이미지 크기 조정...</translation>
    </message>
    <message>
        <source>Copy image to clipboard</source>
        <translation>이미지를 클립보드에 복사</translation>
    </message>
    <message>
        <source>Select an image</source>
        <translation>이미지 선택</translation>
    </message>
    <message>
        <source>JPEG (*.jpg *jpeg)
PNG (*.png)</source>
        <translation>JPEG 이미지 (*.jpg *jpeg)
PNG 이미지 (*.png)</translation>
    </message>
    <message>
        <source>Can&apos;t insert %1: it is no picture, and larger than %2 as text.</source>
        <translation>%1을(를) 삽입할 수 없습니다: 그림이 아니며 텍스트로는 %2보다 큽니다.</translation>
    </message>
</context>
<context>
    <name>Finger names</name>
    <message>
        <source>Whole image</source>
        <translation>전체 이미지</translation>
    </message>
    <message>
        <source>Bladder</source>
        <translation>방광</translation>
    </message>
    <message>
        <source>Bladder (W)</source>
        <translation>방광 (W)</translation>
    </message>
    <message>
        <source>Cervical spine</source>
        <translation>경추</translation>
    </message>
    <message>
        <source>Cervical spine (W)</source>
        <translation>경추 (W)</translation>
    </message>
    <message>
        <source>Coccyx</source>
        <translation>미골</translation>
    </message>
    <message>
        <source>Coccyx (W)</source>
        <translation>미골 (W)</translation>
    </message>
    <message>
        <source>Colon</source>
        <translation>대장</translation>
    </message>
    <message>
        <source>Colon (W)</source>
        <translation>대장 (W)</translation>
    </message>
    <message>
        <source>Heart</source>
        <translation>심장</translation>
    </message>
    <message>
        <source>Heart (W)</source>
        <translation>심장 (W)</translation>
    </message>
    <message>
        <source>Hormonal system</source>
        <translation>내분비계</translation>
    </message>
    <message>
        <source>Hormonal system (W)</source>
        <translation>내분비계 (W)</translation>
    </message>
    <message>
        <source>Immune system</source>
        <translation>면역계</translation>
    </message>
    <message>
        <source>Immune system (W)</source>
        <translation>면역계 (W)</translation>
    </message>
    <message>
        <source>Jaw</source>
        <translation>턱</translation>
    </message>
    <message>
        <source>Jaw (W)</source>
        <translation>턱 (W)</translation>
    </message>
    <message>
        <source>Kidney</source>
        <translation>신장</translation>
    </message>
    <message>
        <source>Kidney (W)</source>
        <translation>신장 (W)</translation>
    </message>
    <message>
        <source>Liver</source>
        <translation>간</translation>
    </message>
    <message>
        <source>Liver (W)</source>
        <translation>간 (W)</translation>
    </message>
    <message>
        <source>Lumbar spine</source>
        <translation>요추</translation>
    </message>
    <message>
        <source>Lumbar spine (W)</source>
        <translation>요추 (W)</translation>
    </message>
    <message>
        <source>Lungs</source>
        <translation>폐</translation>
    </message>
    <message>
        <source>Lungs (W)</source>
        <translation>폐 (W)</translation>
    </message>
    <message>
        <source>Nervous system</source>
        <translation>신경계</translation>
    </message>
    <message>
        <source>Nervous system (W)</source>
        <translation>신경계 (W)</translation>
    </message>
    <message>
        <source>Sacrum</source>
        <translation>천골</translation>
    </message>
    <message>
        <source>Sacrum (W)</source>
        <translation>천골 (W)</translation>
    </message>
    <message>
        <source>Stomach</source>
        <translation>위</translation>
    </message>
    <message>
        <source>Stomach (W)</source>
        <translation>위 (W)</translation>
    </message>
    <message>
        <source>Thoracic spine</source>
        <translation>흉추</translation>
    </message>
    <message>
        <source>Thoracic spine (W)</source>
        <translation>흉추 (W)</translation>
    </message>
</context>
<context>
    <name>FingerPanel</name>
    <message>
        <source>Edit image</source>
        <translation>이미지 편집</translation>
    </message>
    <message>
        <source>Remove finger image</source>
        <translation>손가락 이미지 제거</translation>
    </message>
</context>
<context>
    <name>FingerParam</name>
    <message>
        <source>Sector</source>
        <translation>섹터</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Finger</source>
        <translation>손가락</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>면적</translation>
    </message>
    <message>
        <source>Area (C)</source>
        <translation>면적 (C)</translation>
    </message>
    <message>
        <source>Inner area</source>
        <translation>내부 면적</translation>
    </message>
    <message>
        <source>Inner noise</source>
        <translation>내부 노이즈</translation>
    </message>
    <message>
        <source>Inner noise (%)</source>
        <translation>내부 노이즈(%)</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>강도</translation>
    </message>
    <message>
        <source>Norm area</source>
        <translation>정규화 면적</translation>
    </message>
    <message>
        <source>EC</source>
        <translation>EC</translation>
    </message>
    <message>
        <source>FC</source>
        <translation>FC</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>내부 윤곽 길이</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>외부 윤곽 길이</translation>
    </message>
    <message>
        <source>Outer contour area</source>
        <translation>외부 윤곽 면적</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>내부 윤곽 반지름</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>외부 윤곽 반지름</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>에너지</translation>
    </message>
    <message>
        <source>Energy (C)</source>
        <translation>에너지 (C)</translation>
    </message>
    <message>
        <source>Noise level</source>
        <translation>노이즈 수준</translation>
    </message>
</context>
<context>
    <name>FingerSector</name>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Start angle</source>
        <translation>시작 각도</translation>
    </message>
    <message>
        <source>End angle</source>
        <translation>끝 각도</translation>
    </message>
    <message>
        <source>Area (C)</source>
        <translation>면적 (C)</translation>
    </message>
    <message>
        <source>Start contour index</source>
        <translation>시작 윤곽 인덱스</translation>
    </message>
    <message>
        <source>End contour index</source>
        <translation>끝 윤곽 인덱스</translation>
    </message>
</context>
<context>
    <name>FingerType</name>
    <message>
        <source>Right thumb</source>
        <translation>오른쪽 엄지</translation>
    </message>
    <message>
        <source>Right fore</source>
        <translation>오른쪽 검지</translation>
    </message>
    <message>
        <source>Right middle</source>
        <translation>오른쪽 중지</translation>
    </message>
    <message>
        <source>Right ring</source>
        <translation>오른쪽 약지</translation>
    </message>
    <message>
        <source>Right little</source>
        <translation>오른쪽 소지</translation>
    </message>
    <message>
        <source>Left thumb</source>
        <translation>왼쪽 엄지</translation>
    </message>
    <message>
        <source>Left fore</source>
        <translation>왼쪽 검지</translation>
    </message>
    <message>
        <source>Left middle</source>
        <translation>왼쪽 중지</translation>
    </message>
    <message>
        <source>Left ring</source>
        <translation>왼쪽 약지</translation>
    </message>
    <message>
        <source>Left little</source>
        <translation>왼쪽 소지</translation>
    </message>
    <message>
        <source>Right thumb finger</source>
        <translation>오른손 엄지</translation>
    </message>
    <message>
        <source>Right fore finger</source>
        <translation>오른손 검지</translation>
    </message>
    <message>
        <source>Right middle finger</source>
        <translation>오른손 중지</translation>
    </message>
    <message>
        <source>Right ring finger</source>
        <translation>오른손 약지</translation>
    </message>
    <message>
        <source>Right little finger</source>
        <translation>오른손 소지</translation>
    </message>
    <message>
        <source>Left thumb finger</source>
        <translation>왼손 엄지</translation>
    </message>
    <message>
        <source>Left fore finger</source>
        <translation>왼손 검지</translation>
    </message>
    <message>
        <source>Left middle finger</source>
        <translation>왼손 중지</translation>
    </message>
    <message>
        <source>Left ring finger</source>
        <translation>왼손 약지</translation>
    </message>
    <message>
        <source>Left little finger</source>
        <translation>왼손 소지</translation>
    </message>
</context>
<context>
    <name>FingersGridWidget</name>
    <message>
        <source>No image</source>
        <translation>이미지 없음</translation>
    </message>
</context>
<context>
    <name>FrameReadoutView</name>
    <message>
        <source>Device not connected</source>
        <translation>장치가 연결되지 않음</translation>
    </message>
    <message>
        <source>No</source>
        <extracomment>Value of the intensity and pixel count while no histogram level is selected: none</extracomment>
        <translation>없음</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>그림으로 저장</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG 파일 (*.png)</translation>
    </message>
</context>
<context>
    <name>FullReportOptionsDialog</name>
    <message>
        <source>Report options</source>
        <translation>보고서 옵션</translation>
    </message>
    <message>
        <source>About Glimora</source>
        <translation>Glimora 정보</translation>
    </message>
    <message>
        <source>Energy Field</source>
        <translation>에너지장</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>분석</translation>
    </message>
    <message>
        <source>Area diagram</source>
        <translation>면적 다이어그램</translation>
    </message>
    <message>
        <source>Energy diagram</source>
        <translation>에너지 다이어그램</translation>
    </message>
    <message>
        <source>Energy balance</source>
        <translation>에너지 균형</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>차크라</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>설명</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>도샤</translation>
    </message>
    <message>
        <source>Biorhythms</source>
        <translation>바이오리듬</translation>
    </message>
    <message>
        <source>Yin - Yang meridians</source>
        <translation>음양 경락</translation>
    </message>
    <message>
        <source>Functional condition of organs and systems</source>
        <translation>기관 및 계통의 기능 상태</translation>
    </message>
    <message>
        <source>Conclusions and Recommendations</source>
        <translation>결론 및 권장 사항</translation>
    </message>
</context>
<context>
    <name>GMDDocument</name>
    <message>
        <source>Can&apos;t open %1: %2</source>
        <translation>%1을(를) 열 수 없습니다: %2</translation>
    </message>
    <message>
        <source>Can&apos;t read %1: %2</source>
        <translation>%1을(를) 읽을 수 없습니다: %2</translation>
    </message>
    <message>
        <source>Nesting deeper than %1 levels.</source>
        <translation>중첩 수준이 %1단계를 초과합니다.</translation>
    </message>
    <message>
        <source>The top element %1 is a value, not a node.</source>
        <translation>최상위 요소 %1은(는) 노드가 아니라 값입니다.</translation>
    </message>
</context>
<context>
    <name>GMDDocumentModel</name>
    <message>
        <source>Parameter</source>
        <translation>매개변수</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>값</translation>
    </message>
</context>
<context>
    <name>GrabImagePreviewWidget</name>
    <message>
        <source>Image preview</source>
        <translation>이미지 미리 보기</translation>
    </message>
    <message>
        <source>No image</source>
        <translation>이미지 없음</translation>
    </message>
</context>
<context>
    <name>GraphsForm</name>
    <message>
        <source>Back</source>
        <translation>뒤로</translation>
    </message>
</context>
<context>
    <name>ImageHistogramWidgetPrivate</name>
    <message>
        <source>Pixel count</source>
        <translation>픽셀 수</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>강도</translation>
    </message>
</context>
<context>
    <name>InterruptedSessionPrompt</name>
    <message>
        <source>Interrupted session</source>
        <translation>중단된 측정</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>보관</translation>
    </message>
    <message>
        <source>The interrupted session of %1 could not be kept: %2. It stays and is offered again at the next start.</source>
        <translation>%1의 중단된 측정을 보관할 수 없습니다: %2. 그대로 남아 있으며 다음 실행 시 다시 제안됩니다.</translation>
    </message>
</context>
<context>
    <name>InterruptedSessions</name>
    <message>
        <source>An interrupted environment series of %1 was found (started %2, samples recorded: %3). Keep it as an offline session for a later upload, or discard it?</source>
        <translation>%1의 중단된 환경 시리즈가 발견되었습니다(시작 %2, 기록된 값: %3). 나중에 업로드할 오프라인 측정으로 보관하시겠습니까, 아니면 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>An interrupted session of %1 was found (started %2, fingers taken: %3). Keep it as an offline session for a later upload, or discard it?</source>
        <translation>%1의 중단된 측정이 발견되었습니다(시작 %2, 촬영된 손가락: %3). 나중에 업로드할 오프라인 측정으로 보관하시겠습니까, 아니면 삭제하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>JSONModel</name>
    <message>
        <source>Invalid return value</source>
        <translation>반환 값이 잘못됨</translation>
    </message>
</context>
<context>
    <name>JSONTableView</name>
    <message>
        <source>Please wait...</source>
        <translation>잠시 기다려 주십시오...</translation>
    </message>
</context>
<context>
    <name>JSONTableWidget</name>
    <message>
        <source>Previous</source>
        <translation>이전</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>다음</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>새로 고침</translation>
    </message>
</context>
<context>
    <name>LabelJSONModel</name>
    <message>
        <source>Color</source>
        <translation>색상</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
</context>
<context>
    <name>LabelsDialog</name>
    <message>
        <source>Labels [*]</source>
        <translation>라벨 [*]</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>시간</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>텍스트</translation>
    </message>
    <message>
        <source>Add labels</source>
        <translation>여러 라벨 추가</translation>
    </message>
    <message>
        <source>Add label</source>
        <translation>라벨 추가</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>편집</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Go to</source>
        <translation>이동</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>라벨</translation>
    </message>
    <message>
        <source>Please enter label</source>
        <translation>라벨을 입력하십시오</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Delete label ?</source>
        <translation>라벨을 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>The series is shorter than the interval: no label was added.</source>
        <translation>시리즈가 간격보다 짧아 레이블이 추가되지 않았습니다.</translation>
    </message>
</context>
<context>
    <name>LabelsIntervalDialog</name>
    <message>
        <source>Labels interval</source>
        <translation>라벨 간격</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>간격</translation>
    </message>
    <message>
        <source> minutes</source>
        <translation> 분</translation>
    </message>
    <message>
        <source>Suffix</source>
        <translation>접미사</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>라벨</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>Langname</source>
        <translation>한국어</translation>
    </message>
</context>
<context>
    <name>LegendWidget</name>
    <message>
        <source>Legend</source>
        <translation>범례</translation>
    </message>
</context>
<context>
    <name>LinePlotWidgetPrivate</name>
    <message>
        <source>Min</source>
        <translation>최소</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>최대</translation>
    </message>
    <message>
        <source>Mid</source>
        <translation>중간</translation>
    </message>
</context>
<context>
    <name>LoginDialog</name>
    <message>
        <source>Login</source>
        <translation type="vanished">로그인</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>비밀번호</translation>
    </message>
    <message>
        <source>Remember me</source>
        <translation>로그인 정보 저장</translation>
    </message>
    <message>
        <source>Don&apos;t need to connect?</source>
        <translation>연결할 필요가 없습니까?</translation>
    </message>
    <message>
        <source>Work offline</source>
        <translation>오프라인으로 작업</translation>
    </message>
    <message>
        <source>Delete my account</source>
        <translation>내 계정 삭제</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Forgot password?</source>
        <translation>비밀번호를 잊으셨습니까?</translation>
    </message>
    <message>
        <source>Please enter password</source>
        <translation>비밀번호를 입력하십시오</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Login</source>
        <comment>caption of the user name field</comment>
        <extracomment>The name the user logs in with (a noun, not the action)</extracomment>
        <translation>로그인 이름</translation>
    </message>
    <message>
        <source>Login</source>
        <comment>button</comment>
        <extracomment>Button that logs the user in (the action)</extracomment>
        <translation>로그인</translation>
    </message>
</context>
<context>
    <name>LoginManager</name>
    <message>
        <source>You are using old version of %1 software. Please update your %1.</source>
        <translation>이전 버전의 %1 소프트웨어를 사용하고 있습니다. %1을(를) 업데이트하십시오.</translation>
    </message>
    <message>
        <source>The service refused the login (error %1).</source>
        <translation>서비스가 로그인을 거부했습니다(오류 %1).</translation>
    </message>
    <message>
        <source>Can&apos;t init data source: the service address &quot;%1&quot; is not valid (setting %2).</source>
        <translation>데이터 소스를 초기화할 수 없습니다: 서비스 주소 &quot;%1&quot;이(가) 올바르지 않습니다(설정 %2).</translation>
    </message>
    <message>
        <source>The login was cancelled.</source>
        <translation>로그인이 취소되었습니다.</translation>
    </message>
    <message>
        <source>The service did not answer in time. Please try again later.</source>
        <translation>서비스가 제시간에 응답하지 않았습니다. 나중에 다시 시도하십시오.</translation>
    </message>
</context>
<context>
    <name>LonePlotScaleDialog</name>
    <message>
        <source>Y Axis</source>
        <translation>Y축</translation>
    </message>
    <message>
        <source>Manual scale</source>
        <translation>수동 눈금</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>최소값</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>최대값</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Log out</source>
        <translation>로그아웃</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="vanished">종료</translation>
    </message>
    <message>
        <source>File</source>
        <translation type="vanished">파일</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>열기</translation>
    </message>
    <message>
        <source>Can&apos;t open %1: %2</source>
        <translation type="vanished">%1을(를) 열 수 없습니다: %2</translation>
    </message>
    <message>
        <source>Full Scan</source>
        <translation>전체 스캔</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>환경</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>가져오기</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>스트레스 스캔</translation>
    </message>
    <message>
        <source>My Account</source>
        <translation>내 계정</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>파일 열기</translation>
    </message>
    <message>
        <source>Save debug information...</source>
        <translation>디버그 정보 저장...</translation>
    </message>
    <message>
        <source>One Finger</source>
        <translation>한 손가락</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>데이터베이스</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>최근</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>비교</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>받은 항목</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>업로드</translation>
    </message>
    <message>
        <source>Upload offline experiments</source>
        <translation>오프라인 측정 업로드</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>보정</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>비디오</translation>
    </message>
    <message>
        <source>Recorded videos</source>
        <translation>녹화된 비디오</translation>
    </message>
    <message>
        <source>Tracker</source>
        <translation>트래커</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>도움말</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>계정</translation>
    </message>
    <message>
        <source>View debug information...</source>
        <translation>디버그 정보 보기...</translation>
    </message>
    <message>
        <source>Tune device</source>
        <translation>장치 조정</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>설정...</translation>
    </message>
    <message>
        <source>Please stop the experiment.</source>
        <translation>측정을 중지하십시오.</translation>
    </message>
    <message>
        <source>Can&apos;t close while uploading.</source>
        <translation>업로드 중에는 닫을 수 없습니다.</translation>
    </message>
    <message>
        <source>Open File...</source>
        <translation>파일 열기...</translation>
    </message>
    <message>
        <source>%1 files (*.gmd);;All Files (*)</source>
        <translation>%1 파일 (*.gmd);;모든 파일 (*)</translation>
    </message>
    <message>
        <source>Save debug information</source>
        <translation>디버그 정보 저장</translation>
    </message>
    <message>
        <source>Zip files (*.zip)</source>
        <translation>ZIP 파일 (*.zip)</translation>
    </message>
    <message>
        <source>Saving debug information</source>
        <translation>디버그 정보 저장 중</translation>
    </message>
    <message>
        <source>Please be patient. This may take a few moments.</source>
        <translation>잠시만 기다려 주십시오. 시간이 조금 걸릴 수 있습니다.</translation>
    </message>
    <message>
        <source>Can&apos;t write the debug information to %1.</source>
        <translation>디버그 정보를 %1에 쓸 수 없습니다.</translation>
    </message>
    <message>
        <source>Please enter password</source>
        <translation>비밀번호를 입력하십시오</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>소프트웨어 업데이트</translation>
    </message>
    <message>
        <source>New version of %1 is available (&lt;b&gt;%2&lt;/b&gt;). Would you like to download and install now?</source>
        <translation>%1의 새 버전(&lt;b&gt;%2&lt;/b&gt;)을 사용할 수 있습니다. 지금 다운로드하여 설치하시겠습니까?</translation>
    </message>
    <message>
        <source>The update program could not be started. %1 goes on with this version.</source>
        <translation>업데이트 프로그램을 시작할 수 없습니다. %1은(는) 현재 버전으로 계속 실행됩니다.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>경고</translation>
    </message>
    <message>
        <source>Can&apos;t open %1</source>
        <translation>%1을(를) 열 수 없습니다</translation>
    </message>
    <message>
        <source>The debug information was saved to %1.</source>
        <translation>디버그 정보가 %1에 저장되었습니다.</translation>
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
        <translation>그림으로 저장</translation>
    </message>
    <message>
        <source>Edit labels</source>
        <translation>라벨 편집</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>잘라내기</translation>
    </message>
    <message>
        <source>Print all</source>
        <translation>모두 인쇄</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>확대</translation>
    </message>
    <message>
        <source>Increase X scale</source>
        <translation>X축 배율 확대</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>축소</translation>
    </message>
    <message>
        <source>Decrease X scale</source>
        <translation>X축 배율 축소</translation>
    </message>
    <message>
        <source>To begin</source>
        <translation>처음으로</translation>
    </message>
    <message>
        <source>To end</source>
        <translation>끝으로</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>이전</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>다음</translation>
    </message>
    <message>
        <source>Save to CSV</source>
        <translation>CSV로 저장</translation>
    </message>
    <message>
        <source>Save selected</source>
        <translation>선택 항목 저장</translation>
    </message>
    <message>
        <source>Save selected to new file</source>
        <translation>선택 항목을 새 파일로 저장</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>실행 취소</translation>
    </message>
    <message>
        <source>Increase Y scale</source>
        <translation>Y축 배율 확대</translation>
    </message>
    <message>
        <source>Decrease Y scale</source>
        <translation>Y축 배율 축소</translation>
    </message>
    <message>
        <source>Print selected</source>
        <translation>선택 항목 인쇄</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>통계</translation>
    </message>
</context>
<context>
    <name>MonStatwindow</name>
    <message>
        <source>Statistics</source>
        <translation>통계</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>도구 모음</translation>
    </message>
    <message>
        <source>Put labels at the beginning and at the end of the areas of influence and background areas. As a result of calculation statistical difference between mentioned areas will be evaluated. Use right mouse button to add label.</source>
        <translation>영향 구간과 배경 구간의 시작과 끝에 라벨을 배치하십시오. 계산 결과로 이 구간들 사이의 통계적 차이가 평가됩니다. 라벨을 추가하려면 마우스 오른쪽 버튼을 사용하십시오.</translation>
    </message>
    <message>
        <source>Edit labels</source>
        <translation>라벨 편집</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>확대</translation>
    </message>
    <message>
        <source>Increase X scale</source>
        <translation>X축 배율 확대</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>축소</translation>
    </message>
    <message>
        <source>Decrease X scale</source>
        <translation>X축 배율 축소</translation>
    </message>
    <message>
        <source>To begin</source>
        <translation>처음으로</translation>
    </message>
    <message>
        <source>To end</source>
        <translation>끝으로</translation>
    </message>
    <message>
        <source>End</source>
        <translation>종료</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>이전</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>다음</translation>
    </message>
    <message>
        <source>Increase Y scale</source>
        <translation>Y축 배율 확대</translation>
    </message>
    <message>
        <source>Decrease Y scale</source>
        <translation>Y축 배율 축소</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>계산</translation>
    </message>
    <message>
        <source>View</source>
        <translation>보기</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>라벨</translation>
    </message>
    <message>
        <source>Please enter label</source>
        <translation>라벨을 입력하십시오</translation>
    </message>
    <message>
        <source>Hypoactive / geopatogenic stress</source>
        <translation>저활성 / 지질병리학적 스트레스</translation>
    </message>
    <message>
        <source>No use</source>
        <extracomment>In the column Use: an environment that should not be used</extracomment>
        <translation>사용 안 함</translation>
    </message>
    <message>
        <source>Slows down drastically, sucks the energy</source>
        <translation>급격히 둔화시키고 에너지를 빼앗음</translation>
    </message>
    <message>
        <source>Low activity</source>
        <translation>낮은 활성</translation>
    </message>
    <message>
        <source>Meditation</source>
        <translation>명상</translation>
    </message>
    <message>
        <source>Slowing down the metabolism, calming down</source>
        <translation>신진대사 둔화, 진정</translation>
    </message>
    <message>
        <source>Normal activity</source>
        <translation>정상 활성</translation>
    </message>
    <message>
        <source>Sleep, restoring the energy, leisure</source>
        <translation>수면, 에너지 회복, 여가</translation>
    </message>
    <message>
        <source>Maintaining normal functional activity</source>
        <translation>정상적인 기능 활동 유지</translation>
    </message>
    <message>
        <source>High activity</source>
        <translation>높은 활성</translation>
    </message>
    <message>
        <source>Work, sport activities</source>
        <translation>업무, 스포츠 활동</translation>
    </message>
    <message>
        <source>Activation of metabolism</source>
        <translation>신진대사 활성화</translation>
    </message>
    <message>
        <source>Hyperactive</source>
        <translation>과활성</translation>
    </message>
    <message>
        <source>Hyperactivation, fast exhaustion</source>
        <translation>과잉 활성화, 빠른 소진</translation>
    </message>
    <message>
        <source>Abnormal</source>
        <translation>비정상</translation>
    </message>
    <message>
        <source>Chaotic changes of stress level</source>
        <translation>스트레스 수준의 무질서한 변화</translation>
    </message>
    <message>
        <source>Begin</source>
        <translation>시작</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Number of points</source>
        <translation>포인트 수</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>길이</translation>
    </message>
    <message>
        <source>Deviation S</source>
        <translation>편차 S</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>값</translation>
    </message>
    <message>
        <source>Student&apos;s t-test</source>
        <translation>스튜던트 t 검정</translation>
    </message>
    <message>
        <source>Mann-Whitney U-test</source>
        <translation>맨-휘트니 U 검정</translation>
    </message>
    <message>
        <source>Activity Level of Environment</source>
        <translation>환경의 활성 수준</translation>
    </message>
    <message>
        <source>rel. units</source>
        <translation>상대 단위</translation>
    </message>
    <message>
        <source>Type of the environment</source>
        <translation>환경 유형</translation>
    </message>
    <message>
        <source>Use</source>
        <extracomment>Heads the column of what an environment is good for (a noun)</extracomment>
        <translation>용도</translation>
    </message>
    <message>
        <source>Influence on a person</source>
        <translation>사람에 대한 영향</translation>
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
        <translation>그림으로 저장</translation>
    </message>
    <message>
        <source>Edit labels</source>
        <translation>라벨 편집</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>잘라내기</translation>
    </message>
    <message>
        <source>Print all</source>
        <translation>모두 인쇄</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>확대</translation>
    </message>
    <message>
        <source>Increase X scale</source>
        <translation>X축 배율 확대</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>축소</translation>
    </message>
    <message>
        <source>Decrease X scale</source>
        <translation>X축 배율 축소</translation>
    </message>
    <message>
        <source>To begin</source>
        <translation>처음으로</translation>
    </message>
    <message>
        <source>To end</source>
        <translation>끝으로</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>이전</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>다음</translation>
    </message>
    <message>
        <source>Save to CSV</source>
        <translation>CSV로 저장</translation>
    </message>
    <message>
        <source>Save selected</source>
        <translation>선택 항목 저장</translation>
    </message>
    <message>
        <source>Save selected to new file</source>
        <translation>선택 항목을 새 파일로 저장</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>실행 취소</translation>
    </message>
    <message>
        <source>Increase Y scale</source>
        <translation>Y축 배율 확대</translation>
    </message>
    <message>
        <source>Decrease Y scale</source>
        <translation>Y축 배율 축소</translation>
    </message>
    <message>
        <source>Print selected</source>
        <translation>선택 항목 인쇄</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>통계</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>분석</translation>
    </message>
    <message>
        <source>Cloud</source>
        <translation>클라우드</translation>
    </message>
    <message>
        <source>Play video</source>
        <translation>비디오 재생</translation>
    </message>
</context>
<context>
    <name>MonthNames</name>
    <message>
        <source>Jan</source>
        <translation>1월</translation>
    </message>
    <message>
        <source>Feb</source>
        <translation>2월</translation>
    </message>
    <message>
        <source>Mar</source>
        <translation>3월</translation>
    </message>
    <message>
        <source>Apr</source>
        <translation>4월</translation>
    </message>
    <message>
        <source>May</source>
        <translation>5월</translation>
    </message>
    <message>
        <source>Jun</source>
        <translation>6월</translation>
    </message>
    <message>
        <source>Jul</source>
        <translation>7월</translation>
    </message>
    <message>
        <source>Aug</source>
        <translation>8월</translation>
    </message>
    <message>
        <source>Sep</source>
        <translation>9월</translation>
    </message>
    <message>
        <source>Oct</source>
        <translation>10월</translation>
    </message>
    <message>
        <source>Nov</source>
        <translation>11월</translation>
    </message>
    <message>
        <source>Dec</source>
        <translation>12월</translation>
    </message>
</context>
<context>
    <name>MultiPlotWidget</name>
    <message>
        <source>Area</source>
        <translation>면적</translation>
    </message>
    <message>
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>강도</translation>
    </message>
    <message>
        <source>r.u.</source>
        <translation>상대 단위</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>에너지</translation>
    </message>
    <message>
        <source>10E-2 J</source>
        <translation type="vanished">10E-2 J</translation>
    </message>
    <message>
        <source>Area deviation</source>
        <translation>면적 편차</translation>
    </message>
    <message>
        <source>Entropy</source>
        <translation>엔트로피</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Mid area</source>
        <translation>평균 면적</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>시간</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>라벨</translation>
    </message>
</context>
<context>
    <name>NeuroReport</name>
    <message>
        <source>The level of psychodynamics</source>
        <translation>정신역동 수준</translation>
    </message>
    <message>
        <source>Neurodynamic characteristics</source>
        <translation>신경역학적 특성</translation>
    </message>
    <message>
        <source>Dominance of arousal processes</source>
        <translation>흥분 과정의 우세</translation>
    </message>
    <message>
        <source>Dominance of inhibition processes</source>
        <translation>억제 과정의 우세</translation>
    </message>
    <message>
        <source>Stable psychodynamics. The nervous system is strong: the state is harmonious and steady, and most likely the person is content with life.&lt;br&gt;- Attention rests on one task and one goal.</source>
        <translation>안정된 정신역동. 신경계가 강하며 상태가 조화롭고 안정적이어서, 삶에 만족하고 있을 가능성이 높습니다.&lt;br&gt;- 주의가 하나의 과제와 하나의 목표에 머물러 있습니다.</translation>
    </message>
    <message>
        <source>Mobile psychodynamics. The person is busy with several tasks at once that cost energy, with too many of them, or with a few significant tasks that pull attention in different directions.&lt;br&gt;- Mental or physical fatigue may also keep the person from concentrating for long.</source>
        <translation>유동적인 정신역동. 에너지가 드는 여러 과제를 동시에 처리하고 있거나, 과제가 너무 많거나, 몇 가지 중요한 과제가 주의를 여러 방향으로 분산시키고 있습니다.&lt;br&gt;- 정신적 또는 신체적 피로 때문에 오래 집중하지 못할 수도 있습니다.</translation>
    </message>
    <message>
        <source>Unstable psychodynamics. Lability is high and the nervous system is weak: the person is very nervous, goals and thoughts jump from one to another.&lt;br&gt;- Anxiety is high; deconcentration or panic is possible.</source>
        <translation>불안정한 정신역동. 정서 변동이 크고 신경계가 약합니다. 매우 예민하며 목표와 생각이 이리저리 바뀝니다.&lt;br&gt;- 불안이 높아 집중력 저하나 공황이 나타날 수 있습니다.</translation>
    </message>
    <message>
        <source>The level of self-actualization of the individual.</source>
        <translation>개인의 자아실현 수준.</translation>
    </message>
    <message>
        <source>Stability of social self-perception, the comfort of the social environment.</source>
        <translation>사회적 자기 인식의 안정성, 사회적 환경의 편안함.</translation>
    </message>
    <message>
        <source>Situational control.</source>
        <translation>상황 통제.</translation>
    </message>
    <message>
        <source>Emotional lability.</source>
        <translation>정서 불안정.</translation>
    </message>
    <message>
        <source>Communication readiness.</source>
        <translation>소통 준비도.</translation>
    </message>
    <message>
        <source>Conscious-subconscious balance.</source>
        <translation>의식과 무의식의 균형.</translation>
    </message>
    <message>
        <source>The level of intellectual concentration.</source>
        <translation>지적 집중 수준.</translation>
    </message>
    <message>
        <source>A confident person with a definite goal.</source>
        <translation>명확한 목표를 가진 자신감 있는 사람.</translation>
    </message>
    <message>
        <source>A need to show or prove oneself to too many people or in too many things.</source>
        <translation>너무 많은 사람에게, 또는 너무 많은 일에서 자신을 드러내거나 증명하고 싶은 욕구.</translation>
    </message>
    <message>
        <source>Very insecure: worried about how others see the person, or in a panic over changes in life.</source>
        <translation>매우 불안정함: 다른 사람들이 자신을 어떻게 보는지 걱정하거나 삶의 변화로 공황 상태에 있음.</translation>
    </message>
    <message>
        <source>Relaxed and trusting; comfortable in the surroundings, with a definite goal.</source>
        <translation>긴장이 풀려 있고 신뢰함. 주변 환경이 편안하며 명확한 목표가 있음.</translation>
    </message>
    <message>
        <source>Several equally essential tasks keep changing the person&apos;s plans.</source>
        <translation>똑같이 중요한 여러 과제가 계속해서 계획을 바꾸게 함.</translation>
    </message>
    <message>
        <source>Stress from a lost sense of security or from global changes in life.</source>
        <translation>안전감의 상실이나 삶의 큰 변화로 인한 스트레스.</translation>
    </message>
    <message>
        <source>At peace: no control is needed, or only the control of one definite situation.</source>
        <translation>평온함: 통제가 필요 없거나 특정한 한 가지 상황만 통제하면 됨.</translation>
    </message>
    <message>
        <source>Too many changes at once, or random events weigh heavily.</source>
        <translation>한꺼번에 너무 많은 변화가 있거나 우연한 사건들이 큰 부담이 됨.</translation>
    </message>
    <message>
        <source>Panic from an irrational fear or from adverse events beyond control.</source>
        <translation>비합리적인 두려움이나 통제할 수 없는 불리한 사건으로 인한 공황.</translation>
    </message>
    <message>
        <source>Satisfied with emotional contact; attention is on definite people.</source>
        <translation>정서적 교류에 만족함. 주의가 특정한 사람들에게 향해 있음.</translation>
    </message>
    <message>
        <source>A mobile temperament, or several objects of emotion at once.</source>
        <translation>변화가 많은 기질, 또는 동시에 여러 감정의 대상.</translation>
    </message>
    <message>
        <source>Severe stress, panic or an unstable psycho-emotional state.</source>
        <translation>심한 스트레스, 공황 또는 불안정한 심리·정서 상태.</translation>
    </message>
    <message>
        <source>Harmonious: no need to communicate, but no unwillingness either.</source>
        <translation>조화로움: 소통할 필요는 없지만 거부감도 없음.</translation>
    </message>
    <message>
        <source>A conflict between the need to communicate and not being ready for it.</source>
        <translation>소통하고 싶은 욕구와 그럴 준비가 되지 않은 상태 사이의 갈등.</translation>
    </message>
    <message>
        <source>A strong conflict between the need to communicate and not being ready for it, to the point of panic.</source>
        <translation>소통하고 싶은 욕구와 그럴 준비가 되지 않은 상태 사이의 강한 갈등으로, 공황에 이를 정도.</translation>
    </message>
    <message>
        <source>Harmony and calm; no decisions that call for intuition.</source>
        <translation>조화와 평온. 직관이 필요한 결정이 없음.</translation>
    </message>
    <message>
        <source>Anxiety from a danger that is sensed but cannot be located, or from too many disturbing things.</source>
        <translation>감지되지만 정체를 알 수 없는 위험, 또는 너무 많은 걱정거리로 인한 불안.</translation>
    </message>
    <message>
        <source>Prone to panic attacks; an unstable, anxious state.</source>
        <translation>공황 발작이 일어나기 쉬움. 불안정하고 불안한 상태.</translation>
    </message>
    <message>
        <source>Full of strength; intellectual tasks are either absent or clearly defined.</source>
        <translation>힘이 넘침. 지적 과제가 없거나 명확하게 정해져 있음.</translation>
    </message>
    <message>
        <source>A mobile nature, or several equally important intellectual tasks.</source>
        <translation>유연한 성향, 또는 똑같이 중요한 여러 지적 과제.</translation>
    </message>
    <message>
        <source>Deconcentration and absent-mindedness caused by stress, illness or substances.</source>
        <translation>스트레스, 질병 또는 약물 등의 물질로 인한 집중력 저하와 산만함.</translation>
    </message>
    <message>
        <source>Depressed, or so tired that the opinion of others no longer matters.</source>
        <translation>우울하거나, 다른 사람의 의견이 더 이상 중요하지 않을 만큼 지쳐 있음.</translation>
    </message>
    <message>
        <source>Exhausted: no strength left to improve comfort or relations.</source>
        <translation>탈진 상태: 편안함이나 관계를 개선할 힘이 남아 있지 않음.</translation>
    </message>
    <message>
        <source>Exhausted: situational control is not possible.</source>
        <translation>탈진 상태: 상황을 통제할 수 없음.</translation>
    </message>
    <message>
        <source>Tired, perhaps depressed; emotions are not shown.</source>
        <translation>지쳐 있고 우울할 수 있음. 감정을 드러내지 않음.</translation>
    </message>
    <message>
        <source>Very tired and not ready to communicate.</source>
        <translation>매우 지쳐 있어 소통할 준비가 되지 않음.</translation>
    </message>
    <message>
        <source>An irrational fear of a definite object, or fixation on a decision taken without data.</source>
        <translation>특정 대상에 대한 비합리적인 두려움, 또는 근거 없이 내린 결정에 대한 집착.</translation>
    </message>
    <message>
        <source>Very tired and unable to do intellectual work.</source>
        <translation>매우 지쳐 있어 지적 작업을 할 수 없음.</translation>
    </message>
    <message>
        <source>A need to prove something to oneself or to close people.</source>
        <translation>자신이나 가까운 사람에게 무언가를 증명하고 싶은 욕구.</translation>
    </message>
    <message>
        <source>A need for comfort for oneself and loved ones, for solitude or for tactile contact.</source>
        <translation>자신과 가까운 사람의 편안함, 혼자만의 시간 또는 신체 접촉이 필요함.</translation>
    </message>
    <message>
        <source>A need to manage and control within the family.</source>
        <translation>가족 안에서 관리하고 통제하고 싶은 욕구.</translation>
    </message>
    <message>
        <source>Feelings go out to definite close people.</source>
        <translation>감정이 특정한 가까운 사람들에게 향함.</translation>
    </message>
    <message>
        <source>A need to communicate only with close people or on a definite subject.</source>
        <translation>가까운 사람들과만, 또는 특정 주제에 대해서만 소통하고 싶은 욕구.</translation>
    </message>
    <message>
        <source>Anticipating events or deciding under uncertainty in personal matters; intuitively feeling a close person.</source>
        <translation>개인적인 일에서 사건을 예측하거나 불확실한 상황에서 결정을 내림. 가까운 사람을 직관적으로 느낌.</translation>
    </message>
    <message>
        <source>Intellectual concentration for personal purposes.</source>
        <translation>개인적인 목적을 위한 지적 집중.</translation>
    </message>
    <message>
        <source>A need to show oneself as a specialist or a leader in society.</source>
        <translation>사회에서 전문가나 리더로서 자신을 드러내고 싶은 욕구.</translation>
    </message>
    <message>
        <source>A need for an active, friendly atmosphere outside, or for a change of surroundings.</source>
        <translation>밖에서 활발하고 우호적인 분위기가 필요하거나 환경의 변화가 필요함.</translation>
    </message>
    <message>
        <source>A need to manage and control in society.</source>
        <translation>사회에서 관리하고 통제하고 싶은 욕구.</translation>
    </message>
    <message>
        <source>Work or a life goal devoted to care and love for people.</source>
        <translation>사람들에 대한 보살핌과 사랑에 바친 일 또는 인생 목표.</translation>
    </message>
    <message>
        <source>A need to communicate with society.</source>
        <translation>사회와 소통하고 싶은 욕구.</translation>
    </message>
    <message>
        <source>Anticipating events or deciding under uncertainty at work or in society.</source>
        <translation>업무나 사회에서 사건을 예측하거나 불확실한 상황에서 결정을 내림.</translation>
    </message>
    <message>
        <source>Intellectual concentration for business or socially essential purposes.</source>
        <translation>업무 또는 사회적으로 중요한 목적을 위한 지적 집중.</translation>
    </message>
    <message>
        <source>Hyperactivity and strong emotional excitement.&lt;br&gt;- Monotonous, concentrated work is not possible now.&lt;br&gt;- Intense physical activity is needed to calm down.</source>
        <translation>과잉 활동과 강한 감정적 흥분.&lt;br&gt;- 지금은 단조롭고 집중이 필요한 작업을 할 수 없습니다.&lt;br&gt;- 진정하려면 격렬한 신체 활동이 필요합니다.</translation>
    </message>
    <message>
        <source>Starts acting easily and quickly and suits active tasks.&lt;br&gt;- Concentrated intellectual work needs a calm setting.</source>
        <translation>쉽고 빠르게 행동을 시작하며 활동적인 과제에 적합합니다.&lt;br&gt;- 집중이 필요한 지적 작업에는 조용한 환경이 필요합니다.</translation>
    </message>
    <message>
        <source>A strongly inhibited state: meditation or deep concentration, or severe fatigue.&lt;br&gt;- Fast, active work is not possible now.</source>
        <translation>강하게 억제된 상태: 명상이나 깊은 집중, 또는 심한 피로.&lt;br&gt;- 지금은 빠르고 활동적인 작업을 할 수 없습니다.</translation>
    </message>
    <message>
        <source>Inclined to sedentary, concentrated and diligent work.&lt;br&gt;- Works best in silence with few people around.</source>
        <translation>앉아서 하는 집중적이고 성실한 작업에 적합합니다.&lt;br&gt;- 주변에 사람이 적은 조용한 환경에서 가장 잘 일합니다.</translation>
    </message>
    <message>
        <source>A balanced state.&lt;br&gt;- Copes with any familiar task, active or concentrated.</source>
        <translation>균형 잡힌 상태.&lt;br&gt;- 활동적인 일이든 집중이 필요한 일이든 익숙한 일은 모두 해낼 수 있습니다.</translation>
    </message>
</context>
<context>
    <name>NewExpWidget</name>
    <message>
        <source>Experiment</source>
        <translation>측정</translation>
    </message>
    <message>
        <source>Calibration data doesn&apos;t exist or is obsolete. Please proceed to calibration.</source>
        <translation>보정 데이터가 없거나 오래되었습니다. 보정을 진행하십시오.</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>환경</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>가져오기</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>시작</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>중지</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>설정...</translation>
    </message>
    <message>
        <source>Add label</source>
        <translation>라벨 추가</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>전체 화면</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>&lt;b&gt;Please wait. Background evaluation.&lt;/b&gt;</source>
        <translation>&lt;b&gt;잠시 기다려 주십시오. 배경을 평가하는 중입니다.&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Full Scan</source>
        <translation>전체 스캔</translation>
    </message>
    <message>
        <source>Fan</source>
        <translation>팬</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>스캔</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>잠시 기다려 주십시오...</translation>
    </message>
    <message>
        <source>Auto clean</source>
        <translation>자동 청소</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>청소</translation>
    </message>
    <message>
        <source>Ellipse up</source>
        <translation>타원 위로</translation>
    </message>
    <message>
        <source>Analyze</source>
        <translation>분석</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>스트레스 스캔</translation>
    </message>
    <message>
        <source>One Finger Scan</source>
        <translation>한 손가락 스캔</translation>
    </message>
    <message>
        <source>Please select finger to scan</source>
        <translation>스캔할 손가락을 선택하십시오</translation>
    </message>
    <message>
        <source>Place your finger on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>손가락을 장치 렌즈 위에 놓고 스페이스바를 누르거나 &lt;b&gt;스캔&lt;/b&gt;을 클릭하십시오.</translation>
    </message>
    <message>
        <source>Scan serie</source>
        <translation>연속 스캔</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>이미지</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>간격</translation>
    </message>
    <message>
        <source> seconds</source>
        <translation> 초</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>초기화</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>보정</translation>
    </message>
    <message>
        <source>Device info</source>
        <translation>장치 정보</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Insert the metal cylinder to the lens window of the device and click &lt;b&gt;Start&lt;/b&gt;. Before calibration clean glass surfaces with dry cloth.</source>
        <translation>금속 실린더를 장치의 렌즈 창에 넣고 &lt;b&gt;시작&lt;/b&gt;을 클릭하십시오. 보정하기 전에 유리 표면을 마른 천으로 닦으십시오.</translation>
    </message>
    <message>
        <source>Image preview</source>
        <translation>이미지 미리 보기</translation>
    </message>
    <message>
        <source>Add a note</source>
        <translation>메모 추가</translation>
    </message>
    <message>
        <source>Select device</source>
        <translation>장치 선택</translation>
    </message>
    <message>
        <source>Unable to find your %1 device!</source>
        <translation>%1 장치를 찾을 수 없습니다!</translation>
    </message>
    <message>
        <source>Please connect the device to your computer now.</source>
        <translation>지금 장치를 컴퓨터에 연결하십시오.</translation>
    </message>
    <message>
        <source>Calibration failed!</source>
        <translation>보정에 실패했습니다!</translation>
    </message>
    <message>
        <source>Please check the position of the metal cylinder and both contact ends of the calibration wire and try again. If this message will appear again - please contact your dealer.</source>
        <translation>금속 실린더의 위치와 보정 와이어 양쪽 끝의 접촉 상태를 확인한 후 다시 시도하십시오. 이 메시지가 다시 나타나면 판매점에 문의하십시오.</translation>
    </message>
    <message>
        <source>Please take out the metal cylinder insert, ventilate the area around the glass electrode and put the metal cylinder insert back.</source>
        <translation>금속 실린더 삽입물을 꺼내고 유리 전극 주변을 환기한 다음 금속 실린더 삽입물을 다시 넣으십시오.</translation>
    </message>
    <message numerus="yes">
        <source>Next cycle will start in %n second(s)</source>
        <translation>
            <numerusform>%n초 후에 다음 주기가 시작됩니다</numerusform>
        </translation>
    </message>
    <message>
        <source>Preparing your results</source>
        <translation>결과를 준비하는 중</translation>
    </message>
    <message>
        <source>Please be patient. This may take a few moments.</source>
        <translation>잠시만 기다려 주십시오. 시간이 조금 걸릴 수 있습니다.</translation>
    </message>
    <message>
        <source>Recalculating fingers</source>
        <translation>손가락을 다시 계산하는 중</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>보정 실행</translation>
    </message>
    <message>
        <source>New</source>
        <extracomment>Legend name of the series being measured now (the new data), not the command &quot;New&quot;</extracomment>
        <translation>새 데이터</translation>
    </message>
    <message>
        <source>View</source>
        <translation>보기</translation>
    </message>
    <message>
        <source>Place item on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>장치 렌즈 위에 물체를 놓고 스페이스바를 누르거나 &lt;b&gt;스캔&lt;/b&gt;을 클릭하십시오.</translation>
    </message>
    <message>
        <source>Calculation and visualization not available in offline mode. Conduct Corvane scan offline and log into the %1 software to view results.</source>
        <translation>오프라인 모드에서는 계산 및 시각화를 사용할 수 없습니다. Corvane 스캔을 오프라인으로 진행한 후 %1 소프트웨어에 로그인하여 결과를 확인하십시오.</translation>
    </message>
    <message>
        <source>Select directory containing finger images</source>
        <translation>손가락 이미지가 들어 있는 폴더 선택</translation>
    </message>
    <message>
        <source>Scan complete. Please click &lt;b&gt;Analyze&lt;/b&gt; to submit.</source>
        <translation>스캔이 완료되었습니다. 제출하려면 &lt;b&gt;분석&lt;/b&gt;을 클릭하십시오.</translation>
    </message>
    <message>
        <source>Please wait %1 seconds...</source>
        <translation>%1초 기다려 주십시오...</translation>
    </message>
    <message>
        <source>Place your &lt;b&gt;%1&lt;/b&gt; on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>&lt;b&gt;%1&lt;/b&gt;을(를) 장치 렌즈 위에 놓고 스페이스바를 누르거나 &lt;b&gt;스캔&lt;/b&gt;을 클릭하십시오.</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>이미지</translation>
    </message>
    <message>
        <source>Error calculating data. Please try again.</source>
        <translation>데이터 계산 중 오류가 발생했습니다. 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>Stop experiment ?</source>
        <translation>측정을 중지하시겠습니까?</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>라벨</translation>
    </message>
    <message>
        <source>Please enter label</source>
        <translation>라벨을 입력하십시오</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Change current finger and recalculate?</source>
        <translation>현재 손가락을 변경하고 다시 계산하시겠습니까?</translation>
    </message>
    <message>
        <source>Remove finger image?</source>
        <translation>손가락 이미지를 제거하시겠습니까?</translation>
    </message>
    <message>
        <source>Fan (%1)</source>
        <translation>팬 (%1)</translation>
    </message>
    <message>
        <source>No image</source>
        <translation>이미지 없음</translation>
    </message>
    <message>
        <source>Calibration complete.</source>
        <translation>보정이 완료되었습니다.</translation>
    </message>
    <message>
        <source>The camera emulator cannot be calibrated: its glow does not follow the power. A run only checks its pictures against the calibration values the service gives for it.</source>
        <translation>카메라 에뮬레이터는 보정할 수 없습니다. 발광이 출력에 따라 변하지 않기 때문입니다. 실행하면 서비스가 제공하는 보정값과 이미지를 비교하기만 합니다.</translation>
    </message>
    <message>
        <source>The fingers captured in this session are not saved yet.
Do you want to analyze the session before leaving?</source>
        <translation>이 측정에서 촬영한 손가락이 아직 저장되지 않았습니다.
나가기 전에 측정을 분석하시겠습니까?</translation>
    </message>
    <message>
        <source>The session is not complete yet, so it can&apos;t be analyzed: the fingers captured so far are lost when you leave.
Discard them and leave the session?</source>
        <translation>측정이 아직 완료되지 않아 분석할 수 없습니다. 지금까지 촬영한 손가락은 나가면 사라집니다.
이를 버리고 측정을 종료하시겠습니까?</translation>
    </message>
    <message>
        <source>The series is still being recorded and is not saved yet.
Do you want to stop it and save what it recorded?</source>
        <translation>시리즈가 아직 기록 중이며 저장되지 않았습니다.
시리즈를 중지하고 기록된 내용을 저장하시겠습니까?</translation>
    </message>
    <message>
        <source>The series is still taking pictures, and they are not saved yet.
Do you want to stop it and keep the pictures taken so far?</source>
        <translation>시리즈가 아직 이미지를 촬영 중이며, 이미지가 저장되지 않았습니다.
시리즈를 중지하고 지금까지 촬영한 이미지를 보관하시겠습니까?</translation>
    </message>
    <message>
        <source>The fingers captured in this session are not saved yet.
Do you want to keep the session for a later upload before leaving?</source>
        <translation>이 측정에서 촬영한 손가락이 아직 저장되지 않았습니다.
나가기 전에 나중에 업로드할 수 있도록 측정을 보관하시겠습니까?</translation>
    </message>
    <message>
        <source>The session is not complete yet, and the fingers captured so far are not saved.
Do you want to keep them as an offline session for a later upload?</source>
        <translation>측정이 아직 완료되지 않았으며 지금까지 촬영한 손가락이 저장되지 않았습니다.
나중에 업로드할 수 있도록 오프라인 측정으로 보관하시겠습니까?</translation>
    </message>
    <message>
        <source>The series stopped before it recorded anything, so nothing was saved.</source>
        <translation>시리즈가 아무것도 기록하기 전에 중지되어 아무것도 저장되지 않았습니다.</translation>
    </message>
    <message>
        <source>The series has not recorded anything yet, so there is nothing to save.
Do you want to stop it and leave?</source>
        <translation>시리즈가 아직 아무것도 기록하지 않아 저장할 것이 없습니다.
중지하고 나가시겠습니까?</translation>
    </message>
    <message>
        <source>The series has ended, so the label was not added.</source>
        <translation>시리즈가 종료되어 라벨이 추가되지 않았습니다.</translation>
    </message>
    <message>
        <source>Analyze (%1/%2)</source>
        <translation>분석 (%1/%2)</translation>
    </message>
    <message numerus="yes">
        <source>Pictures taken: %1 of the %n that Analyze needs.</source>
        <translation>
            <numerusform>촬영한 이미지: 분석에 필요한 %n장 중 %1장.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>NewExperimentWindow</name>
    <message>
        <source>New experiment</source>
        <translation>새 측정</translation>
    </message>
    <message>
        <source>Offline mode</source>
        <translation>오프라인 모드</translation>
    </message>
    <message>
        <source>1. Enter person or environment name:</source>
        <translation>1. 인물 또는 환경 이름 입력:</translation>
    </message>
    <message>
        <source>Enter name, birthdate and gender of existing user exactly as the information appears in your account. If information is entered into &quot;Work Offline&quot; fields for a new user, a new profile will automatically be created upon next log-in.</source>
        <translation>기존 사용자의 이름, 생년월일, 성별을 계정에 표시된 정보와 정확히 같게 입력하십시오. 새 사용자의 정보를 &quot;오프라인으로 작업&quot; 필드에 입력하면 다음 로그인 시 새 프로필이 자동으로 생성됩니다.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Start typing text...</source>
        <translation>텍스트 입력 시작...</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>생년월일</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>성별</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>남성</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>여성</translation>
    </message>
    <message>
        <source>2. Choose scan type:</source>
        <translation>2. 스캔 유형 선택:</translation>
    </message>
    <message>
        <source>Full Scan</source>
        <translation>전체 스캔</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>스트레스 스캔</translation>
    </message>
    <message>
        <source>One Finger Scan</source>
        <translation>한 손가락 스캔</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>환경</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>보정</translation>
    </message>
    <message>
        <source>Import old</source>
        <translation>이전 데이터 가져오기</translation>
    </message>
    <message>
        <source>Additional info</source>
        <translation>추가 정보</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>이름을 입력하십시오</translation>
    </message>
    <message>
        <source>Scan has been saved. To see the results, log into the software and click &lt;b&gt;Upload&lt;/b&gt;.</source>
        <translation>스캔이 저장되었습니다. 결과를 보려면 소프트웨어에 로그인하여 &lt;b&gt;업로드&lt;/b&gt;를 클릭하십시오.</translation>
    </message>
    <message>
        <source>Please stop the experiment.</source>
        <translation>측정을 중지하십시오.</translation>
    </message>
</context>
<context>
    <name>OfWindow</name>
    <message>
        <source>Fingers</source>
        <translation>손가락</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>그림으로 저장</translation>
    </message>
    <message>
        <source>Save all pictures</source>
        <translation>모든 그림 저장</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>통계</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>CSV로 내보내기</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>이미지</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>전체 이미지</translation>
    </message>
    <message>
        <source>Image %1</source>
        <translation>이미지 %1</translation>
    </message>
    <message>
        <source>finger</source>
        <translation>손가락</translation>
    </message>
    <message>
        <source>(fingers)</source>
        <translation>(손가락)</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG 파일 (*.png)</translation>
    </message>
    <message>
        <source>Select a directory to save the pictures</source>
        <translation>그림을 저장할 폴더 선택</translation>
    </message>
    <message>
        <source>(statistics)</source>
        <translation>(통계)</translation>
    </message>
    <message>
        <source>%1 already exists. Replace?</source>
        <translation>%1이(가) 이미 있습니다. 바꾸시겠습니까?</translation>
    </message>
    <message>
        <source>Very low</source>
        <translation>매우 낮음</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>낮음</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>Organs</comment>
        <translation>정상</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Organs</comment>
        <translation>높음</translation>
    </message>
    <message>
        <source>Very high</source>
        <comment>Organs</comment>
        <translation>매우 높음</translation>
    </message>
    <message>
        <source>(parameters)</source>
        <translation>(매개변수)</translation>
    </message>
</context>
<context>
    <name>Organs and systems names</name>
    <message>
        <source>Yin of Heart</source>
        <translation>심장 경락(음)</translation>
    </message>
    <message>
        <source>Yin of Lungs</source>
        <translation>폐 경락(음)</translation>
    </message>
    <message>
        <source>Yin of Liver</source>
        <translation>간 경락(음)</translation>
    </message>
    <message>
        <source>Yin of Spleen</source>
        <translation>비장 경락(음)</translation>
    </message>
    <message>
        <source>Yin of Kidneys</source>
        <translation>신장 경락(음)</translation>
    </message>
    <message>
        <source>Yin of Pericardium</source>
        <translation>심포 경락(음)</translation>
    </message>
    <message>
        <source>Yang of Small intestine</source>
        <translation>소장 경락(양)</translation>
    </message>
    <message>
        <source>Yang of Large intestine</source>
        <translation>대장 경락(양)</translation>
    </message>
    <message>
        <source>Yang of Gallbladder</source>
        <translation>담낭 경락(양)</translation>
    </message>
    <message>
        <source>Yang of Stomach</source>
        <translation>위 경락(양)</translation>
    </message>
    <message>
        <source>Yang of Triple warmer</source>
        <translation>삼초 경락(양)</translation>
    </message>
    <message>
        <source>Yang of Bladder</source>
        <translation>방광 경락(양)</translation>
    </message>
    <message>
        <source>C1</source>
        <translation>C1</translation>
    </message>
    <message>
        <source>Cardiovascular system</source>
        <translation>심혈관계</translation>
    </message>
    <message>
        <source>Heart</source>
        <translation>심장</translation>
    </message>
    <message>
        <source>Heart (W)</source>
        <translation>심장 (W)</translation>
    </message>
    <message>
        <source>Kapha</source>
        <translation>카파</translation>
    </message>
    <message>
        <source>Kidney</source>
        <translation>신장</translation>
    </message>
    <message>
        <source>Kidney (W)</source>
        <translation>신장 (W)</translation>
    </message>
    <message>
        <source>L3</source>
        <translation>L3</translation>
    </message>
    <message>
        <source>Liver</source>
        <translation>간</translation>
    </message>
    <message>
        <source>Liver (W)</source>
        <translation>간 (W)</translation>
    </message>
    <message>
        <source>Lungs</source>
        <translation>폐</translation>
    </message>
    <message>
        <source>Lungs (W)</source>
        <translation>폐 (W)</translation>
    </message>
    <message>
        <source>Pitta</source>
        <translation>피타</translation>
    </message>
    <message>
        <source>Th5</source>
        <translation>Th5</translation>
    </message>
    <message>
        <source>Urinary system</source>
        <translation>비뇨기계</translation>
    </message>
    <message>
        <source>Vata</source>
        <translation>바타</translation>
    </message>
</context>
<context>
    <name>OrgansParams</name>
    <message>
        <source>Element: Fire&lt;br /&gt;Control:&lt;br /&gt;- Cardiovascular system&lt;br /&gt;- Cerebral cortex&lt;br /&gt;- Hypothalamus and hypophysis&lt;br /&gt;- Vegetative organs&lt;br /&gt;- Perspiration, smell perception&lt;br /&gt;- Max – 11-13 h; min – 23-1 h&lt;!-- sep --&gt;It rules: blood circulation, the vessels and the mind. Imbalances show as palpitations, restless sleep, anxiety and excitability. Balanced, it gives joy, clear thinking and calm.</source>
        <translation>오행: 화&lt;br /&gt;관장:&lt;br /&gt;- 심혈관계&lt;br /&gt;- 대뇌 피질&lt;br /&gt;- 시상하부와 뇌하수체&lt;br /&gt;- 자율신경계 기관&lt;br /&gt;- 발한, 후각&lt;br /&gt;- 최대 – 11-13시, 최소 – 23-1시&lt;!-- sep --&gt;혈액 순환, 혈관, 정신을 관장합니다. 불균형은 두근거림, 불안한 수면, 불안, 쉽게 흥분함으로 나타납니다. 균형을 이루면 기쁨, 명료한 사고, 평온을 가져다줍니다.</translation>
    </message>
    <message>
        <source>Element: Metal&lt;br /&gt;Control:&lt;br /&gt;- Respiratory system&lt;br /&gt;- Skin and body hair&lt;br /&gt;- Nose and throat&lt;br /&gt;- Max – 3-5 h; min – 15-17 h&lt;!-- sep --&gt;Physical Imbalances: cough, shortness of breath, frequent colds, dry skin. Emotional Imbalances: sadness, grief, withdrawal. Balanced: deep breathing, openness and the ability to let go.</source>
        <translation>오행: 금&lt;br /&gt;관장:&lt;br /&gt;- 호흡계&lt;br /&gt;- 피부와 체모&lt;br /&gt;- 코와 인후&lt;br /&gt;- 최대 – 3-5시, 최소 – 15-17시&lt;!-- sep --&gt;신체적 불균형: 기침, 숨 가쁨, 잦은 감기, 건조한 피부. 정서적 불균형: 슬픔, 비탄, 위축. 균형 상태: 깊은 호흡, 개방성, 내려놓는 능력.</translation>
    </message>
    <message>
        <source>Element: Wood&lt;br /&gt;Control:&lt;br /&gt;- Liver and bile production&lt;br /&gt;- Muscles and tendons&lt;br /&gt;- Eyes and vision&lt;br /&gt;- Max – 1-3 h; min – 13-15 h&lt;!-- sep --&gt;Physical Imbalances: tension of muscles, headaches, problems of digestion and vision. Emotional Imbalances: anger, irritability, frustration. Balanced: flexibility, planning and decisiveness.</source>
        <translation>오행: 목&lt;br /&gt;관장:&lt;br /&gt;- 간과 담즙 생성&lt;br /&gt;- 근육과 힘줄&lt;br /&gt;- 눈과 시력&lt;br /&gt;- 최대 – 1-3시, 최소 – 13-15시&lt;!-- sep --&gt;신체적 불균형: 근육 긴장, 두통, 소화 및 시력 문제. 정서적 불균형: 분노, 짜증, 좌절감. 균형 상태: 유연성, 계획성, 결단력.</translation>
    </message>
    <message>
        <source>Element: Earth&lt;br /&gt;Control:&lt;br /&gt;- Spleen and pancreas&lt;br /&gt;- Digestion and assimilation&lt;br /&gt;- Connective tissue&lt;br /&gt;- Max – 9-11 h; min – 21-23 h&lt;!-- sep --&gt;Physical Imbalances: weak digestion, fatigue, heaviness, swelling. Emotional Imbalances: worry, overthinking. Balanced: stability, concentration and care.</source>
        <translation>오행: 토&lt;br /&gt;관장:&lt;br /&gt;- 비장과 췌장&lt;br /&gt;- 소화와 흡수&lt;br /&gt;- 결합 조직&lt;br /&gt;- 최대 – 9-11시, 최소 – 21-23시&lt;!-- sep --&gt;신체적 불균형: 소화 기능 저하, 피로, 무거움, 부기. 정서적 불균형: 걱정, 지나친 생각. 균형 상태: 안정, 집중, 배려.</translation>
    </message>
    <message>
        <source>Element: Water&lt;br /&gt;Control:&lt;br /&gt;- Kidneys and urinary system&lt;br /&gt;- Bones, teeth and hearing&lt;br /&gt;- Reproductive system&lt;br /&gt;- Max – 17-19 h; min – 5-7 h&lt;!-- sep --&gt;Physical Imbalances: lower back pain, cold limbs, tiredness, problems of hearing. Emotional Imbalances: fear, insecurity. Balanced: endurance, will and vitality.</source>
        <translation>오행: 수&lt;br /&gt;관장:&lt;br /&gt;- 신장과 비뇨기계&lt;br /&gt;- 뼈, 치아, 청력&lt;br /&gt;- 생식계&lt;br /&gt;- 최대 – 17-19시, 최소 – 5-7시&lt;!-- sep --&gt;신체적 불균형: 요통, 손발 냉증, 피로, 청력 문제. 정서적 불균형: 두려움, 불안감. 균형 상태: 지구력, 의지, 활력.</translation>
    </message>
    <message>
        <source>Element: Fire&lt;br /&gt;Control:&lt;br /&gt;- Protection of the heart&lt;br /&gt;- Circulation and sexual function&lt;br /&gt;- Emotional relations&lt;br /&gt;- Max – 19-21 h; min – 7-9 h&lt;!-- sep --&gt;Physical Imbalances: chest tightness, disturbed circulation. Emotional Imbalances: vulnerability, difficulty in relations. Balanced: warmth, openness and trust.</source>
        <translation>오행: 화&lt;br /&gt;관장:&lt;br /&gt;- 심장 보호&lt;br /&gt;- 순환과 성 기능&lt;br /&gt;- 정서적 관계&lt;br /&gt;- 최대 – 19-21시, 최소 – 7-9시&lt;!-- sep --&gt;신체적 불균형: 가슴 답답함, 순환 장애. 정서적 불균형: 상처받기 쉬움, 관계의 어려움. 균형 상태: 따뜻함, 개방성, 신뢰.</translation>
    </message>
    <message>
        <source>Element: Fire&lt;br /&gt;Control:&lt;br /&gt;- Small intestine&lt;br /&gt;- Separation of the pure from the impure&lt;br /&gt;- Shoulders and neck&lt;br /&gt;- Max – 13-15 h; min – 1-3 h&lt;!-- sep --&gt;Physical Imbalances: bloating, poor absorption, pain of shoulders and neck. Emotional Imbalances: confusion, indecision. Balanced: clear judgement and discernment.</source>
        <translation>오행: 화&lt;br /&gt;관장:&lt;br /&gt;- 소장&lt;br /&gt;- 맑은 것과 탁한 것의 분리&lt;br /&gt;- 어깨와 목&lt;br /&gt;- 최대 – 13-15시, 최소 – 1-3시&lt;!-- sep --&gt;신체적 불균형: 복부 팽만, 흡수 불량, 어깨와 목의 통증. 정서적 불균형: 혼란, 우유부단. 균형 상태: 명확한 판단력과 분별력.</translation>
    </message>
    <message>
        <source>Element: Metal&lt;br /&gt;Control:&lt;br /&gt;- Large intestine&lt;br /&gt;- Elimination&lt;br /&gt;- Skin, nose and teeth&lt;br /&gt;- Max – 5-7 h; min – 17-19 h&lt;!-- sep --&gt;Physical Imbalances: constipation or diarrhoea, skin problems, sinus trouble. Emotional Imbalances: holding on, stubbornness. Balanced: release and renewal.</source>
        <translation>오행: 금&lt;br /&gt;관장:&lt;br /&gt;- 대장&lt;br /&gt;- 배설&lt;br /&gt;- 피부, 코, 치아&lt;br /&gt;- 최대 – 5-7시, 최소 – 17-19시&lt;!-- sep --&gt;신체적 불균형: 변비 또는 설사, 피부 문제, 부비동 질환. 정서적 불균형: 집착, 고집. 균형 상태: 내려놓음과 새로워짐.</translation>
    </message>
    <message>
        <source>Element: Wood&lt;br /&gt;Control:&lt;br /&gt;- Gallbladder and bile&lt;br /&gt;- Sides of the body and joints&lt;br /&gt;- Sleep&lt;br /&gt;- Max – 23-1 h; min – 11-13 h&lt;!-- sep --&gt;Physical Imbalances: digestion of fats, headaches at the temples, stiff joints. Emotional Imbalances: indecision, resentment. Balanced: courage and good judgement.</source>
        <translation>오행: 목&lt;br /&gt;관장:&lt;br /&gt;- 담낭과 담즙&lt;br /&gt;- 몸의 옆면과 관절&lt;br /&gt;- 수면&lt;br /&gt;- 최대 – 23-1시, 최소 – 11-13시&lt;!-- sep --&gt;신체적 불균형: 지방 소화 장애, 관자놀이 두통, 관절 경직. 정서적 불균형: 우유부단, 원망. 균형 상태: 용기와 올바른 판단력.</translation>
    </message>
    <message>
        <source>Element: Earth&lt;br /&gt;Control:&lt;br /&gt;- Stomach&lt;br /&gt;- Appetite and digestion&lt;br /&gt;- Front of the body&lt;br /&gt;- Max – 7-9 h; min – 19-21 h&lt;!-- sep --&gt;Physical Imbalances: heartburn, nausea, disturbed appetite. Emotional Imbalances: anxiety, dissatisfaction. Balanced: groundedness and contentment.</source>
        <translation>오행: 토&lt;br /&gt;관장:&lt;br /&gt;- 위&lt;br /&gt;- 식욕과 소화&lt;br /&gt;- 몸의 앞면&lt;br /&gt;- 최대 – 7-9시, 최소 – 19-21시&lt;!-- sep --&gt;신체적 불균형: 속쓰림, 메스꺼움, 식욕 이상. 정서적 불균형: 불안, 불만. 균형 상태: 안정감과 만족감.</translation>
    </message>
    <message>
        <source>Element: Fire&lt;br /&gt;Control:&lt;br /&gt;- Body temperature&lt;br /&gt;- Water metabolism&lt;br /&gt;- Endocrine balance&lt;br /&gt;- Max – 21-23 h; min – 9-11 h&lt;!-- sep --&gt;Physical Imbalances: chills or heat, swelling, hormonal disturbances. Emotional Imbalances: overwhelm, lack of harmony. Balanced: adaptability and inner harmony.</source>
        <translation>오행: 화&lt;br /&gt;관장:&lt;br /&gt;- 체온&lt;br /&gt;- 수분 대사&lt;br /&gt;- 내분비 균형&lt;br /&gt;- 최대 – 21-23시, 최소 – 9-11시&lt;!-- sep --&gt;신체적 불균형: 오한 또는 열감, 부기, 호르몬 장애. 정서적 불균형: 압도감, 조화의 부족. 균형 상태: 적응력과 내적 조화.</translation>
    </message>
    <message>
        <source>Element: Water&lt;br /&gt;Control:&lt;br /&gt;- Bladder&lt;br /&gt;- Back and spine&lt;br /&gt;- Autonomic nervous system&lt;br /&gt;- Max – 3pm – 5pm&lt;!-- sep --&gt;Physical Imbalances: back pain, frequent urination, tension along the spine. Emotional Imbalances: restlessness, jealousy. Balanced: perseverance and calm.</source>
        <translation>오행: 수&lt;br /&gt;관장:&lt;br /&gt;- 방광&lt;br /&gt;- 등과 척추&lt;br /&gt;- 자율신경계&lt;br /&gt;- 최대 – 15-17시&lt;!-- sep --&gt;신체적 불균형: 허리 통증, 빈뇨, 척추를 따라 나타나는 긴장. 정서적 불균형: 안절부절못함, 질투. 균형 상태: 인내와 평온.</translation>
    </message>
</context>
<context>
    <name>PageOptionsDialog</name>
    <message>
        <source>Page setup</source>
        <translation>페이지 설정</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>공통</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>형식</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Page size</source>
        <translation>페이지 크기</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>여백</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>왼쪽</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>위쪽</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>오른쪽</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>아래쪽</translation>
    </message>
    <message>
        <source>Page numbers</source>
        <translation>페이지 번호</translation>
    </message>
    <message>
        <source>Show page numbers</source>
        <translation>페이지 번호 표시</translation>
    </message>
    <message>
        <source>Vertical position</source>
        <translation>세로 위치</translation>
    </message>
    <message>
        <source>Horizontal position</source>
        <translation>가로 위치</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>가운데</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>글꼴 크기</translation>
    </message>
    <message>
        <source> pt</source>
        <translation> pt</translation>
    </message>
    <message>
        <source>Header and footer</source>
        <translation>머리글 및 바닥글</translation>
    </message>
    <message>
        <source>Header</source>
        <translation>머리글</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>그림</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>불러오기</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>지우기</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>너비</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>높이</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>위치</translation>
    </message>
    <message>
        <source>Footer</source>
        <translation>바닥글</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>비어 있음</translation>
    </message>
    <message>
        <source>%1x%2 mm (%3x%4 inches)</source>
        <translation>%1x%2mm(%3x%4인치)</translation>
    </message>
    <message>
        <source>%1 inches</source>
        <translation>%1인치</translation>
    </message>
    <message>
        <source>Select an image</source>
        <translation>이미지 선택</translation>
    </message>
    <message>
        <source>JPEG (*.jpg *jpeg)
PNG (*.png)</source>
        <translation>JPEG 이미지 (*.jpg *jpeg)
PNG 이미지 (*.png)</translation>
    </message>
</context>
<context>
    <name>ParametersWindow</name>
    <message>
        <source>Fingers</source>
        <translation>손가락</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>원본 이미지 표시</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>에너지 팔레트</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>대비 팔레트</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>그림으로 저장</translation>
    </message>
    <message>
        <source>Energy Scan Analysis</source>
        <translation>에너지 스캔 분석</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>매개변수</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>CSV로 내보내기</translation>
    </message>
    <message>
        <source>(parameters)</source>
        <translation>(매개변수)</translation>
    </message>
    <message>
        <source>(fingers)</source>
        <translation>(손가락)</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG 파일 (*.png)</translation>
    </message>
    <message>
        <source>(energy scan analysis)</source>
        <translation>(에너지 스캔 분석)</translation>
    </message>
</context>
<context>
    <name>ParamsExportDialog</name>
    <message>
        <source>Options</source>
        <translation>옵션</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>매개변수</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>차크라</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>도샤</translation>
    </message>
    <message>
        <source>Yin Yang</source>
        <translation>음양</translation>
    </message>
    <message>
        <source>Organs and systems</source>
        <translation>기관 및 계통</translation>
    </message>
    <message>
        <source>Fingers and sectors</source>
        <translation>손가락 및 섹터</translation>
    </message>
    <message>
        <source>Please check at least one option</source>
        <translation>옵션을 하나 이상 선택하십시오</translation>
    </message>
</context>
<context>
    <name>ParamsReport</name>
    <message>
        <source>Parameters</source>
        <translation>매개변수</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>도샤</translation>
    </message>
    <message>
        <source>Yin Yang</source>
        <translation>음양</translation>
    </message>
    <message>
        <source>Organs and systems</source>
        <translation>기관 및 계통</translation>
    </message>
    <message>
        <source>Fingers and sectors</source>
        <translation>손가락 및 섹터</translation>
    </message>
</context>
<context>
    <name>PictureFile</name>
    <message>
        <source>Can&apos;t open the picture %1: %2</source>
        <translation>그림 %1을(를) 열 수 없습니다: %2</translation>
    </message>
    <message>
        <source>The picture declares %1 x %2 pixels, more than the %3 million pixels a picture may have.</source>
        <translation>그림이 %1 x %2 픽셀로 선언되어 있어, 그림에 허용되는 %3백만 픽셀을 넘습니다.</translation>
    </message>
    <message>
        <source>The picture is damaged or cut short.</source>
        <translation>그림이 손상되었거나 잘려 있습니다.</translation>
    </message>
</context>
<context>
    <name>PropertiesDialog</name>
    <message>
        <source>Properties</source>
        <translation>속성</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;General&lt;/font&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;일반&lt;/font&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;File name&lt;/b&gt;</source>
        <translation>&lt;b&gt;파일 이름&lt;/b&gt;</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>&lt;b&gt;Created&lt;/b&gt;</source>
        <translation>&lt;b&gt;생성 일시&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Modified&lt;/b&gt;</source>
        <translation>&lt;b&gt;수정 일시&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;User info&lt;/font&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;사용자 정보&lt;/font&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>편집</translation>
    </message>
    <message>
        <source>&lt;b&gt;Name&lt;/b&gt;</source>
        <translation>&lt;b&gt;이름&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Sex&lt;/b&gt;</source>
        <translation>&lt;b&gt;성별&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>남성</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>여성</translation>
    </message>
    <message>
        <source>&lt;b&gt;Birthday&lt;/b&gt;</source>
        <translation>&lt;b&gt;생년월일&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Add a Note&lt;/b&gt;</source>
        <translation>&lt;b&gt;메모 추가&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>이름을 입력하십시오</translation>
    </message>
</context>
<context>
    <name>PvFullReport</name>
    <message>
        <source>Energy distribution</source>
        <translation>에너지 분포</translation>
    </message>
    <message>
        <source>Energy centres</source>
        <translation>에너지 센터</translation>
    </message>
</context>
<context>
    <name>PvReport</name>
    <message>
        <source>List empty</source>
        <translation>목록이 비어 있음</translation>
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
        <translation>디스크 여유 공간 부족</translation>
    </message>
    <message>
        <source>%1 requires additional free space. Please free up more disk space by deleting old or unnecessary files.

Free space %2 (%3)</source>
        <translation>%1에 추가 여유 공간이 필요합니다. 오래되었거나 불필요한 파일을 삭제하여 디스크 공간을 확보하십시오.

여유 공간 %2 (%3)</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>CSV로 내보내기</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV 파일 (*.csv)</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>PDF로 저장</translation>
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
        <translation>바이트</translation>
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
        <translation>오류</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <extracomment>Standard button: confirms a dialog</extracomment>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>Standard button: closes a dialog without doing anything</extracomment>
        <translation>취소</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Standard button: closes a window or message</extracomment>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Save</source>
        <extracomment>Standard button: saves the changes (verb)</extracomment>
        <translation>저장</translation>
    </message>
    <message>
        <source>Discard</source>
        <extracomment>Standard button: throws the changes away without saving them</extracomment>
        <translation>저장 안 함</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <extracomment>Standard button: answer to a question; &amp; marks the keyboard shortcut</extracomment>
        <translation>예(&amp;Y)</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <extracomment>Standard button: answer to a question; &amp; marks the keyboard shortcut</extracomment>
        <translation>아니요(&amp;N)</translation>
    </message>
    <message>
        <source>Abort</source>
        <extracomment>Standard button: stops the operation or the program (verb)</extracomment>
        <translation>종료</translation>
    </message>
    <message>
        <source>Ignore</source>
        <extracomment>Standard button: goes on despite the problem (verb)</extracomment>
        <translation>무시</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <extracomment>Standard button: sets the settings of the page back to their default values</extracomment>
        <translation>기본값 복원</translation>
    </message>
</context>
<context>
    <name>QPrintPreviewDialog</name>
    <message>
        <source>Print</source>
        <translation>인쇄</translation>
    </message>
</context>
<context>
    <name>QuickInfoWidget</name>
    <message>
        <source>Description</source>
        <translation>설명</translation>
    </message>
</context>
<context>
    <name>RColorPicker</name>
    <message>
        <source>Select...</source>
        <translation>선택...</translation>
    </message>
</context>
<context>
    <name>RColorPickerPopup</name>
    <message>
        <source>Standard</source>
        <translation>표준</translation>
    </message>
    <message>
        <source>More...</source>
        <translation>더 보기...</translation>
    </message>
</context>
<context>
    <name>RemoteDeviceTuner</name>
    <message>
        <source>Device connected</source>
        <translation>장치가 연결됨</translation>
    </message>
    <message>
        <source>Device disconnected</source>
        <translation>장치 연결이 끊어짐</translation>
    </message>
    <message>
        <source>Connecting to host</source>
        <translation>호스트에 연결하는 중</translation>
    </message>
    <message>
        <source>Remote connection established</source>
        <translation>원격 연결이 설정됨</translation>
    </message>
    <message>
        <source>Remote connection closed</source>
        <translation>원격 연결이 닫힘</translation>
    </message>
    <message>
        <source>Connection error: %1</source>
        <translation>연결 오류: %1</translation>
    </message>
    <message>
        <source>Set image process parameters...</source>
        <translation>이미지 처리 매개변수 설정 중...</translation>
    </message>
    <message>
        <source>Read bytes... %1</source>
        <translation>바이트 읽는 중... %1</translation>
    </message>
    <message>
        <source>Write bytes... %1</source>
        <translation>바이트 쓰는 중... %1</translation>
    </message>
    <message>
        <source>The relay service at %1 could not be reached (%2). Check the internet connection and that no firewall or proxy blocks %3; new attempts follow.</source>
        <translation>%1의 중계 서비스에 연결할 수 없습니다(%2). 인터넷 연결을 확인하고 방화벽이나 프록시가 %3을(를) 차단하지 않는지 확인하십시오. 계속 다시 시도합니다.</translation>
    </message>
    <message>
        <source>the connection closed</source>
        <translation>연결이 닫혔습니다</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>Can&apos;t create the PDF document.</source>
        <translation>PDF 문서를 만들 수 없습니다.</translation>
    </message>
    <message>
        <source>Can&apos;t write %1: %2</source>
        <translation>%1에 쓸 수 없습니다: %2</translation>
    </message>
    <message>
        <source>Can&apos;t create the page pictures.</source>
        <translation>페이지 그림을 만들 수 없습니다.</translation>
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
        <translation>이미지 너비</translation>
    </message>
    <message>
        <source>Image height</source>
        <translation>이미지 높이</translation>
    </message>
    <message>
        <source>Keep ratio</source>
        <translation>비율 유지</translation>
    </message>
    <message>
        <source>Resize image</source>
        <translation>이미지 크기 조정</translation>
    </message>
</context>
<context>
    <name>ResultWindows</name>
    <message>
        <source>Can&apos;t write %1.</source>
        <translation>%1에 쓸 수 없습니다.</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>CSV로 내보내기</translation>
    </message>
    <message>
        <source>The CSV file could not be written.</source>
        <translation>CSV 파일을 쓸 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>SEBContainerWidget</name>
    <message>
        <source>L</source>
        <comment>Side</comment>
        <translation>좌</translation>
    </message>
    <message>
        <source>R</source>
        <comment>Side</comment>
        <translation>우</translation>
    </message>
</context>
<context>
    <name>Scanner</name>
    <message>
        <source>Every 1 second</source>
        <translation>1초마다</translation>
    </message>
    <message>
        <source>Every %1 seconds</source>
        <translation>%1초마다</translation>
    </message>
    <message>
        <source>Can&apos;t create experiment on server, please contact administrator.</source>
        <translation>서버에 측정을 만들 수 없습니다. 관리자에게 문의하십시오.</translation>
    </message>
    <message>
        <source>The server refused to create the experiment (error %1).</source>
        <translation>서버가 측정 생성을 거부했습니다(오류 %1).</translation>
    </message>
    <message>
        <source>Error connect to server.
Please check internet connection.</source>
        <translation>서버 연결 오류입니다.
인터넷 연결을 확인하십시오.</translation>
    </message>
    <message>
        <source>The server did not accept the finger image (error %1). Please scan the finger again.</source>
        <translation>서버가 손가락 이미지를 받아들이지 않았습니다(오류 %1). 손가락을 다시 스캔하십시오.</translation>
    </message>
    <message>
        <source>Can&apos;t store the finger image in the cache folder.</source>
        <translation type="vanished">손가락 이미지를 캐시 폴더에 저장할 수 없습니다.</translation>
    </message>
    <message>
        <source>Can&apos;t create the series journal %1.</source>
        <translation type="vanished">시리즈 기록 %1을(를) 만들 수 없습니다.</translation>
    </message>
    <message>
        <source>Video recording stopped: %1</source>
        <translation>비디오 녹화가 중지되었습니다: %1</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>동적</translation>
    </message>
    <message>
        <source>Can&apos;t start video recording: %1</source>
        <translation>비디오 녹화를 시작할 수 없습니다: %1</translation>
    </message>
    <message>
        <source>Can&apos;t finish the video: %1</source>
        <translation>비디오를 완료할 수 없습니다: %1</translation>
    </message>
    <message>
        <source>Can&apos;t write the experiment to %1.</source>
        <translation type="vanished">측정을 %1에 쓸 수 없습니다.</translation>
    </message>
    <message>
        <source>Can&apos;t write the finger picture %1: %2. The finger was not taken; scan it again when there is room on the disk.</source>
        <translation>손가락 이미지 %1에 쓸 수 없습니다: %2. 이 손가락은 저장되지 않았습니다. 디스크에 공간이 생기면 다시 스캔하십시오.</translation>
    </message>
    <message>
        <source>Can&apos;t write the series journal %1: %2. The series did not start.</source>
        <translation>시리즈 기록 %1에 쓸 수 없습니다: %2. 시리즈가 시작되지 않았습니다.</translation>
    </message>
    <message>
        <source>Can&apos;t write the series journal %1: %2. The series stopped; the rows recorded before are kept.</source>
        <translation>시리즈 기록 %1에 쓸 수 없습니다: %2. 시리즈가 중지되었습니다. 이전에 기록된 행은 유지됩니다.</translation>
    </message>
    <message>
        <source>Can&apos;t write the experiment to %1: %2</source>
        <translation>측정을 %1에 쓸 수 없습니다: %2</translation>
    </message>
    <message>
        <source>The series was not uploaded: %1 It is kept with the offline experiments for a later upload.</source>
        <translation>시리즈가 업로드되지 않았습니다: %1 나중에 업로드할 수 있도록 오프라인 측정에 보관됩니다.</translation>
    </message>
    <message>
        <source>The picture from the camera could not be analysed, so nothing was captured. Check the camera&apos;s connection and scan again.</source>
        <translation>카메라 이미지를 분석할 수 없어 아무것도 캡처되지 않았습니다. 카메라 연결을 확인한 후 다시 스캔하십시오.</translation>
    </message>
    <message>
        <source>Can&apos;t write the session journal %1. The session did not start.</source>
        <translation>측정 기록 %1을(를) 쓸 수 없습니다. 측정이 시작되지 않았습니다.</translation>
    </message>
    <message>
        <source>The folder %1 holds no pictures this session can import.</source>
        <translation>%1 폴더에 이 세션에서 가져올 수 있는 사진이 없습니다.</translation>
    </message>
    <message>
        <source>The session journal could not be set right either: after a crash, the session offered may differ from this one.</source>
        <translation type="vanished">측정 기록도 바로잡을 수 없습니다. 비정상 종료 후 제공되는 측정이 이 측정과 다를 수 있습니다.</translation>
    </message>
    <message>
        <source>Can&apos;t write the session journal %1. The finger was not taken; scan it again when there is room on the disk.</source>
        <translation>측정 기록 %1을(를) 쓸 수 없습니다. 이 손가락은 저장되지 않았습니다. 디스크에 공간이 생기면 다시 스캔하십시오.</translation>
    </message>
    <message>
        <source>The session journal %1 could not be set right either, so nothing more is written to it and no finger is taken until it can be written anew. Save the session to keep the fingers taken.</source>
        <translation>측정 기록 %1도 바로잡을 수 없어 더 이상 기록하지 않으며, 다시 쓸 수 있을 때까지 손가락을 받지 않습니다. 촬영한 손가락을 보존하려면 측정을 저장하십시오.</translation>
    </message>
</context>
<context>
    <name>SelectDeviceDialog</name>
    <message>
        <source>Select device</source>
        <translation>장치 선택</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>자동</translation>
    </message>
    <message>
        <source>Select from list:</source>
        <translation>목록에서 선택:</translation>
    </message>
    <message>
        <source>Device type</source>
        <translation>장치 유형</translation>
    </message>
    <message>
        <source>Device name</source>
        <translation>장치 이름</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>설명</translation>
    </message>
    <message>
        <source>Selected device:
%1 (%2)</source>
        <translation>선택한 장치:
%1 (%2)</translation>
    </message>
    <message>
        <source>The device is not connected at the moment.</source>
        <translation>현재 장치가 연결되어 있지 않습니다.</translation>
    </message>
    <message>
        <source>Please select suitable device</source>
        <translation>적합한 장치를 선택하십시오</translation>
    </message>
    <message>
        <source>The first device that this connection finds is opened.</source>
        <translation>이 연결이 처음 찾은 장치가 열립니다.</translation>
    </message>
    <message>
        <source>Any device</source>
        <translation>아무 장치</translation>
    </message>
</context>
<context>
    <name>SelectDirDialog</name>
    <message>
        <source>New folder</source>
        <translation>새 폴더</translation>
    </message>
    <message>
        <source>Enter folder name</source>
        <translation>폴더 이름 입력</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Please select valid directory</source>
        <translation>올바른 폴더를 선택하십시오</translation>
    </message>
</context>
<context>
    <name>SeriesWindow</name>
    <message>
        <source>View</source>
        <translation>보기</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>인쇄</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>The file has been modified.
Do you want to save your changes?</source>
        <translation>파일이 수정되었습니다.
변경 내용을 저장하시겠습니까?</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>The session could not be saved; the window stays open.
%1</source>
        <translation>측정을 저장할 수 없어 창이 열린 상태로 유지됩니다.
%1</translation>
    </message>
    <message>
        <source>Cut selected ?</source>
        <translation>선택 항목을 잘라내시겠습니까?</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>그림으로 저장</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG 파일 (*.png)</translation>
    </message>
</context>
<context>
    <name>ServiceCode</name>
    <message>
        <source>The server refused the experiment (code %1).</source>
        <translation>서버가 측정을 거부했습니다(코드 %1).</translation>
    </message>
    <message>
        <source>The server&apos;s answer could not be read.</source>
        <translation>서버의 응답을 읽을 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>ServiceMessages</name>
    <message>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>서버 연결 오류입니다. 인터넷 연결을 확인하십시오.</translation>
    </message>
    <message>
        <source>Invalid login or password. Please try again.</source>
        <translation>로그인 이름 또는 비밀번호가 잘못되었습니다. 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>Incorrect password, please try again.</source>
        <translation>비밀번호가 올바르지 않습니다. 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>Access denied.</source>
        <translation>액세스가 거부되었습니다.</translation>
    </message>
    <message>
        <source>Please check internet connection.</source>
        <translation>인터넷 연결을 확인하십시오.</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>테마</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>자동</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>수동</translation>
    </message>
    <message>
        <source>Light</source>
        <extracomment>Theme name: the bright colour scheme, the opposite of Dark</extracomment>
        <translation>밝게</translation>
    </message>
    <message>
        <source>Dark</source>
        <extracomment>Theme name: the dark colour scheme, the opposite of Light</extracomment>
        <translation>어둡게</translation>
    </message>
    <message>
        <source>Large toolbar icons</source>
        <translation>큰 도구 모음 아이콘</translation>
    </message>
    <message>
        <source>Chakras</source>
        <translation>차크라</translation>
    </message>
    <message>
        <source>Nervous centers</source>
        <translation>신경 중추</translation>
    </message>
    <message>
        <source>Colored view</source>
        <translation>컬러 보기</translation>
    </message>
    <message>
        <source>Simple view</source>
        <translation>간단히 보기</translation>
    </message>
    <message>
        <source>Plots</source>
        <translation>플롯</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>색상</translation>
    </message>
    <message>
        <source>Plot parameters</source>
        <translation>플롯 매개변수</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>글꼴 크기</translation>
    </message>
    <message>
        <source> pt</source>
        <translation> pt</translation>
    </message>
    <message>
        <source>Graduation</source>
        <translation>눈금</translation>
    </message>
    <message>
        <source>Precission</source>
        <translation>정밀도</translation>
    </message>
    <message>
        <source>Show seconds</source>
        <translation>초 표시</translation>
    </message>
    <message>
        <source>Show points</source>
        <translation>포인트 표시</translation>
    </message>
    <message>
        <source>Labels color</source>
        <translation>라벨 색상</translation>
    </message>
    <message>
        <source>Selected color</source>
        <translation>선택 색상</translation>
    </message>
</context>
<context>
    <name>ShareButton</name>
    <message>
        <source>Share picture</source>
        <translation>그림 공유</translation>
    </message>
    <message>
        <source>E-Mail</source>
        <translation>이메일</translation>
    </message>
    <message>
        <source>Error sharing.</source>
        <translation>공유 중 오류가 발생했습니다.</translation>
    </message>
    <message>
        <source>Message sent.</source>
        <translation>메시지를 보냈습니다.</translation>
    </message>
    <message>
        <source>Please enter email address</source>
        <translation>이메일 주소를 입력하십시오</translation>
    </message>
    <message>
        <source>Please enter recipient email address.</source>
        <translation>받는 사람의 이메일 주소를 입력하십시오.</translation>
    </message>
    <message>
        <source>Invalid email address.</source>
        <translation>이메일 주소가 잘못되었습니다.</translation>
    </message>
</context>
<context>
    <name>SingleExperimentWindow</name>
    <message>
        <source>toolBar</source>
        <translation>도구 모음</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>the session can&apos;t be shown</source>
        <translation>측정을 표시할 수 없습니다</translation>
    </message>
</context>
<context>
    <name>SmallTextEditorWidget</name>
    <message>
        <source>Bold</source>
        <translation>굵게</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>기울임꼴</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>왼쪽 맞춤</translation>
    </message>
    <message>
        <source>Align center</source>
        <translation>가운데 맞춤</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>오른쪽 맞춤</translation>
    </message>
    <message>
        <source>Font color</source>
        <translation>글꼴 색</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>배경</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>글꼴</translation>
    </message>
    <message>
        <source>Select font</source>
        <translation>글꼴 선택</translation>
    </message>
</context>
<context>
    <name>ThemeProxyStyle</name>
    <message>
        <source>More</source>
        <translation>더 보기</translation>
    </message>
</context>
<context>
    <name>TrackerWidget</name>
    <message>
        <source>Birthday</source>
        <translation>생년월일</translation>
    </message>
    <message>
        <source>Date range:</source>
        <translation>날짜 범위:</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>매개변수</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>에너지</translation>
    </message>
    <message>
        <source>Stress</source>
        <translation>스트레스</translation>
    </message>
    <message>
        <source>Biorhythms</source>
        <translation>바이오리듬</translation>
    </message>
    <message>
        <source>Physical cycle</source>
        <translation>신체 주기</translation>
    </message>
    <message>
        <source>Emotional cycle</source>
        <translation>감정 주기</translation>
    </message>
    <message>
        <source>Intellectual cycle</source>
        <translation>지성 주기</translation>
    </message>
    <message>
        <source>This person also has sessions outside this range: the first on %1, the last on %2.</source>
        <translation type="vanished">이 사람은 이 범위 밖에도 측정이 있습니다: 처음은 %1, 마지막은 %2.</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>모두 표시</translation>
    </message>
    <message numerus="yes">
        <source>Sessions before this range: %n, on %1.</source>
        <translation>
            <numerusform>이 범위 이전의 측정: %n건, %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Sessions before this range: %n, from %1 to %2.</source>
        <translation>
            <numerusform>이 범위 이전의 측정: %n건, %1부터 %2까지.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Sessions after this range: %n, on %1.</source>
        <translation>
            <numerusform>이 범위 이후의 측정: %n건, %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Sessions after this range: %n, from %1 to %2.</source>
        <translation>
            <numerusform>이 범위 이후의 측정: %n건, %1부터 %2까지.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TuneDeviceDialog</name>
    <message>
        <source>Tune device</source>
        <translation>장치 조정</translation>
    </message>
</context>
<context>
    <name>UploadModel</name>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>상태</translation>
    </message>
    <message>
        <source>Error loading file %1</source>
        <translation>%1 파일 불러오기 오류</translation>
    </message>
    <message>
        <source>Not uploaded</source>
        <translation>업로드 안 됨</translation>
    </message>
    <message>
        <source>Uploaded</source>
        <translation>업로드됨</translation>
    </message>
    <message>
        <source>Uploading...</source>
        <translation>업로드 중...</translation>
    </message>
</context>
<context>
    <name>UploadTableWidget</name>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>편집</translation>
    </message>
</context>
<context>
    <name>UploadWidget</name>
    <message>
        <source>Offline experiments</source>
        <translation>오프라인 측정</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>업로드</translation>
    </message>
    <message>
        <source>Experiment data was wrong and can not be calculated.</source>
        <translation>측정 데이터가 잘못되어 계산할 수 없습니다.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>경고</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Delete experiment?</source>
        <translation>측정을 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Error saving file %1</source>
        <translation type="vanished">%1 파일 저장 오류</translation>
    </message>
    <message>
        <source>Can&apos;t write the finger picture %1. The session stays as it is.</source>
        <translation>손가락 이미지 %1에 쓸 수 없습니다. 측정은 그대로 유지됩니다.</translation>
    </message>
    <message>
        <source>No session was waiting to be uploaded.</source>
        <translation>업로드를 기다리는 측정이 없었습니다.</translation>
    </message>
    <message>
        <source>%1 of %2 sessions uploaded.</source>
        <translation>측정 %2개 중 %1개를 업로드했습니다.</translation>
    </message>
</context>
<context>
    <name>User option names</name>
    <message>
        <source>Dynamic</source>
        <translation>동적</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>환경</translation>
    </message>
    <message>
        <source>Full Scan</source>
        <translation>전체 스캔</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>이미지</translation>
    </message>
    <message>
        <source>One Finger</source>
        <translation>한 손가락</translation>
    </message>
    <message>
        <source>Stress Scan</source>
        <translation>스트레스 스캔</translation>
    </message>
    <message>
        <source>Tension mode</source>
        <translation>긴장 모드</translation>
    </message>
</context>
<context>
    <name>VideoListWindow</name>
    <message>
        <source>Videos</source>
        <translation>비디오</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Export frames</source>
        <translation>프레임 내보내기</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Please wait while exporting frames</source>
        <translation>프레임을 내보내는 동안 잠시 기다려 주십시오</translation>
    </message>
    <message>
        <source>Total number of files: &lt;b&gt;%1&lt;/b&gt; (&lt;b&gt;%2&lt;/b&gt;)</source>
        <translation>전체 파일 수: &lt;b&gt;%1&lt;/b&gt;(&lt;b&gt;%2&lt;/b&gt;)</translation>
    </message>
    <message>
        <source>Free space: &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>여유 공간: &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Select a directory to save the video</source>
        <translation>비디오를 저장할 폴더 선택</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>Error exporting frames for file &quot;%1&quot;</source>
        <translation>&quot;%1&quot; 파일의 프레임을 내보내는 중 오류가 발생했습니다</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Delete file?</source>
        <translation>파일을 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>The frames were saved in the folder %1</source>
        <translation>프레임이 %1 폴더에 저장되었습니다</translation>
    </message>
    <message>
        <source>Select a directory to save the frames</source>
        <translation>프레임을 저장할 폴더 선택</translation>
    </message>
</context>
<context>
    <name>ViewExpWidget</name>
    <message>
        <source>Full screen</source>
        <translation>전체 화면</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>내보내기</translation>
    </message>
    <message>
        <source>%1 files (*.gmd);;All Files (*)</source>
        <translation>%1 파일 (*.gmd);;모든 파일 (*)</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>다른 이름으로 저장</translation>
    </message>
    <message>
        <source>Can&apos;t write %1.</source>
        <translation>%1에 쓸 수 없습니다.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>뒤로</translation>
    </message>
</context>
<context>
    <name>ViewFingerWindow</name>
    <message>
        <source>View finger</source>
        <translation>손가락 보기</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>클립보드에 복사</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>그림으로 저장</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>인쇄</translation>
    </message>
    <message>
        <source>Show original image</source>
        <translation>원본 이미지 표시</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Energy palette</source>
        <translation>에너지 팔레트</translation>
    </message>
    <message>
        <source>Contrast palette</source>
        <translation>대비 팔레트</translation>
    </message>
    <message>
        <source>Show sectors</source>
        <translation>섹터 표시</translation>
    </message>
    <message>
        <source>Show contours</source>
        <translation>윤곽 표시</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>매개변수</translation>
    </message>
    <message>
        <source>Image size</source>
        <translation>이미지 크기</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Ellipse dimensions</source>
        <translation>타원 크기</translation>
    </message>
    <message>
        <source>Inner circle radius</source>
        <translation>내부 원 반지름</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>면적</translation>
    </message>
    <message>
        <source>Area (C)</source>
        <translation>면적 (C)</translation>
    </message>
    <message>
        <source>Energy (C), ×10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>에너지 (C), ×10&lt;sup&gt;-2&lt;/sup&gt; 줄</translation>
    </message>
    <message>
        <source>Average glow intensity</source>
        <translation>평균 발광 강도</translation>
    </message>
    <message>
        <source>Inner noise</source>
        <translation>내부 노이즈</translation>
    </message>
    <message>
        <source>Inner noise, %</source>
        <translation>내부 노이즈, %</translation>
    </message>
    <message>
        <source>Inner contour length</source>
        <translation>내부 윤곽 길이</translation>
    </message>
    <message>
        <source>Inner contour radius</source>
        <translation>내부 윤곽 반지름</translation>
    </message>
    <message>
        <source>Outer contour length</source>
        <translation>외부 윤곽 길이</translation>
    </message>
    <message>
        <source>Outer contour radius</source>
        <translation>외부 윤곽 반지름</translation>
    </message>
    <message>
        <source>Entropy coefficient</source>
        <translation>엔트로피 계수</translation>
    </message>
    <message>
        <source>Form coefficient</source>
        <translation>형태 계수</translation>
    </message>
    <message>
        <source>Spectrum parameters</source>
        <translation>스펙트럼 매개변수</translation>
    </message>
    <message>
        <source>Maximum intensity</source>
        <translation>최대 강도</translation>
    </message>
    <message>
        <source>Minimum intensity:</source>
        <translation>최소 강도:</translation>
    </message>
    <message>
        <source>Mean intensity:</source>
        <translation>평균 강도:</translation>
    </message>
    <message>
        <source>Peak intensity:</source>
        <translation>피크 강도:</translation>
    </message>
    <message>
        <source>Spectrum width:</source>
        <translation>스펙트럼 폭:</translation>
    </message>
    <message>
        <source>&lt;b&gt;Histogram position&lt;/b&gt;</source>
        <translation>&lt;b&gt;히스토그램 위치&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Intensity:</source>
        <translation>강도:</translation>
    </message>
    <message>
        <source>No</source>
        <extracomment>Value shown while no histogram level is selected: none</extracomment>
        <translation>없음</translation>
    </message>
    <message>
        <source>Pixel count:</source>
        <translation>픽셀 수:</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>CSV로 내보내기</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>설명</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>장치</translation>
    </message>
    <message>
        <source>Chip ID</source>
        <translation>칩 ID</translation>
    </message>
    <message>
        <source>Black level</source>
        <translation>블랙 레벨</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>게인</translation>
    </message>
    <message>
        <source>Discharge energy</source>
        <translation>방전 에너지</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>주파수</translation>
    </message>
    <message>
        <source>Power level</source>
        <translation>출력 수준</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>기본</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>스펙트럼</translation>
    </message>
    <message>
        <source>Isoline</source>
        <translation>등치선</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>Device information</source>
        <translation>장치 정보</translation>
    </message>
    <message>
        <source>Angle (degree)</source>
        <translation>각도(도)</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>거리</translation>
    </message>
    <message>
        <source>finger</source>
        <translation>손가락</translation>
    </message>
    <message>
        <source>All sectors</source>
        <translation>모든 섹터</translation>
    </message>
    <message>
        <source>Inner contour</source>
        <translation>내부 윤곽</translation>
    </message>
    <message>
        <source>Outer contour</source>
        <translation>외부 윤곽</translation>
    </message>
    <message>
        <source>Glow width</source>
        <translation>발광 폭</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Whole image</source>
        <translation>전체 이미지</translation>
    </message>
    <message>
        <source>Save finger picture</source>
        <translation>손가락 그림 저장</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG 파일 (*.png)</translation>
    </message>
    <message>
        <source>Can&apos;t write %1.</source>
        <translation>%1에 쓸 수 없습니다.</translation>
    </message>
    <message>
        <source>The CSV file could not be written.</source>
        <translation>CSV 파일을 쓸 수 없습니다.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Area&lt;/b&gt; - Amount of light quanta generated by the subject in computer units - pixels.</source>
        <translation>&lt;b&gt;면적&lt;/b&gt; - 대상이 생성한 광량자의 양을 컴퓨터 단위(픽셀)로 나타낸 값.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Area (C)&lt;/b&gt; - ratio of Area or ORA-gram glow to the Area of glow of calibration cylinder (for sector or whole image).</source>
        <translation>&lt;b&gt;면적 (C)&lt;/b&gt; - ORA그램 발광 면적과 보정 실린더 발광 면적의 비율(섹터 또는 전체 이미지).</translation>
    </message>
    <message>
        <source>&lt;b&gt;Normalized area &lt;/b&gt;- the ratio of ORA-gram area to the area of the inner oval.</source>
        <translation>&lt;b&gt;정규화 면적&lt;/b&gt; - ORA그램 면적과 내부 타원 면적의 비율.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Intensity&lt;/b&gt; - Averaged Energy of light emission in computer units.</source>
        <translation>&lt;b&gt;강도&lt;/b&gt; - 발광의 평균 에너지를 컴퓨터 단위로 나타낸 값.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Inner noise&lt;/b&gt; - Amount of light in the inner contour of the ORA-gram – characteristic of the organism activity.</source>
        <translation>&lt;b&gt;내부 노이즈&lt;/b&gt; - ORA그램 내부 윤곽 안의 빛의 양으로, 생체 활동의 특성을 나타냅니다.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Energy&lt;/b&gt; - Energy of light in 10&lt;sup&gt;-2&lt;/sup&gt; Joules.</source>
        <translation>&lt;b&gt;에너지&lt;/b&gt; - 빛의 에너지(단위 10&lt;sup&gt;-2&lt;/sup&gt; 줄).</translation>
    </message>
    <message>
        <source>&lt;b&gt;Energy (C)&lt;/b&gt; - energy corrected to sectors angular size.</source>
        <translation>&lt;b&gt;에너지 (C)&lt;/b&gt; - 섹터의 각도 크기로 보정한 에너지.</translation>
    </message>
    <message>
        <source>&lt;b&gt;EC (Entropy coefficient)&lt;/b&gt; - the ratio of ORA-gram external contour to the internal contour.</source>
        <translation>&lt;b&gt;EC(엔트로피 계수)&lt;/b&gt; - ORA그램 외부 윤곽과 내부 윤곽의 비율.</translation>
    </message>
    <message>
        <source>&lt;b&gt;FC (Form Coefficient)&lt;/b&gt; - is calculated according to the formula: FC = aL&lt;sup&gt;2&lt;/sup&gt;/S, where L is the length of the ORA-gram external contour and S is the ORA-gram area.</source>
        <translation>&lt;b&gt;FC(형태 계수)&lt;/b&gt; - 다음 공식으로 계산합니다: FC = aL&lt;sup&gt;2&lt;/sup&gt;/S. 여기서 L은 ORA그램 외부 윤곽의 길이, S는 ORA그램의 면적입니다.</translation>
    </message>
    <message>
        <source>Norms of the calculated parameters for sector or whole image.</source>
        <translation>섹터 또는 전체 이미지에 대해 계산된 매개변수의 기준값.</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>값</translation>
    </message>
    <message>
        <source>Energy (C)</source>
        <translation>에너지 (C)</translation>
    </message>
    <message>
        <source>Very low</source>
        <translation>매우 낮음</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>낮음</translation>
    </message>
    <message>
        <source>Optimal</source>
        <translation>최적</translation>
    </message>
    <message>
        <source>Hightened</source>
        <translation>약간 높음</translation>
    </message>
    <message>
        <source>High</source>
        <translation>높음</translation>
    </message>
</context>
<context>
    <name>ViewLogsWindow</name>
    <message>
        <source>View logs</source>
        <translation>로그 보기</translation>
    </message>
    <message>
        <source>Type to search...</source>
        <translation>검색...</translation>
    </message>
    <message>
        <source>Search forward</source>
        <translation>아래로 검색</translation>
    </message>
    <message>
        <source>Search backwards</source>
        <translation>위로 검색</translation>
    </message>
    <message>
        <source>Case sensitive</source>
        <translation>대/소문자 구분</translation>
    </message>
    <message>
        <source>Whole words</source>
        <translation>단어 단위로</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>모두 지우기</translation>
    </message>
</context>
<context>
    <name>ZelGlimora</name>
    <message>
        <source>Black level [0..255]</source>
        <translation>블랙 레벨 [0..255]</translation>
    </message>
    <message>
        <source>Gain [0..255]</source>
        <translation>게인 [0..255]</translation>
    </message>
    <message>
        <source>Discharge energy [0..255]</source>
        <translation>방전 에너지 [0..255]</translation>
    </message>
    <message>
        <source>Frequency, x100 Hz</source>
        <translation>주파수, x100 Hz</translation>
    </message>
</context>
<context>
    <name>ZelGlimora2</name>
    <message>
        <source>Power level [0..100]</source>
        <translation>출력 수준 [0..100]</translation>
    </message>
</context>
<context>
    <name>cardEditDialog</name>
    <message>
        <source>Add Person</source>
        <translation>인물 추가</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>성별</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>남성</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>여성</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>생년월일</translation>
    </message>
    <message>
        <source>Add a Note</source>
        <translation>메모 추가</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>추가</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>편집</translation>
    </message>
    <message>
        <source>Edit Person</source>
        <translation>인물 편집</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>이름을 입력하십시오</translation>
    </message>
</context>
<context>
    <name>cardLabelsDialog</name>
    <message>
        <source>Labels</source>
        <translation>라벨</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>추가</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>편집</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Delete label ?</source>
        <translation>라벨을 삭제하시겠습니까?</translation>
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
        <translation>줄</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>에너지</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>균형</translation>
    </message>
    <message>
        <source>No web browser could open the page. Please open this address yourself:</source>
        <translation>페이지를 열 수 있는 웹 브라우저가 없습니다. 다음 주소를 직접 여십시오:</translation>
    </message>
    <message>
        <source>The birthday %1 is after today.</source>
        <translation>생년월일 %1이(가) 오늘 이후입니다.</translation>
    </message>
    <message>
        <source>No video player could open the video. Please open this file yourself:</source>
        <translation>동영상을 열 수 있는 동영상 플레이어가 없습니다. 이 파일을 직접 여십시오:</translation>
    </message>
</context>
<context>
    <name>editCardLabelDialog</name>
    <message>
        <source>Edit label</source>
        <translation>라벨 편집</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>색상</translation>
    </message>
    <message>
        <source>Please enter name</source>
        <translation>이름을 입력하십시오</translation>
    </message>
</context>
<context>
    <name>fingercheck</name>
    <message>
        <source>Please verify that both fingers are positioned correctly - sizes of the images are too different.</source>
        <translation>두 손가락이 모두 올바른 위치에 있는지 확인하십시오. 이미지 크기의 차이가 너무 큽니다.</translation>
    </message>
    <message>
        <source>Please verify that %1 and %2 fingers are pressed with equal force and in correct position - sizes of the images are too different.</source>
        <translation>%1 손가락과 %2 손가락이 같은 힘으로 올바른 위치에 눌려 있는지 확인하십시오. 이미지 크기의 차이가 너무 큽니다.</translation>
    </message>
    <message>
        <source>Please check the pressure and correct positioning of the %1 fingers on the electrode. Inscribed ellipse size of the thumb should not be smaller than of the other fingers.</source>
        <translation>%1 손가락이 전극을 누르는 압력과 위치가 올바른지 확인하십시오. 엄지의 내접 타원은 다른 손가락보다 작지 않아야 합니다.</translation>
    </message>
    <message>
        <source>Please check the pressure and correct positioning of the %1 fore, middle and ring fingers on the electrode. Sizes of the inscribed ellipse should be almost equal.</source>
        <translation>%1 검지, 중지, 약지가 전극을 누르는 압력과 위치가 올바른지 확인하십시오. 내접 타원의 크기가 거의 같아야 합니다.</translation>
    </message>
    <message>
        <source>Please check the pressure and correct positioning of the %1 fingers on the electrode. Inscribed ellipse size of the little finger should not be bigger than of the other fingers.</source>
        <translation>%1 손가락이 전극을 누르는 압력과 위치가 올바른지 확인하십시오. 소지의 내접 타원은 다른 손가락보다 크지 않아야 합니다.</translation>
    </message>
    <message>
        <source>Please check the vertical position of the blue line of %1 finger(s).</source>
        <translation>%1 손가락의 파란 선 세로 위치를 확인하십시오.</translation>
    </message>
    <message>
        <source>left and right</source>
        <translation>왼쪽 및 오른쪽</translation>
    </message>
    <message>
        <source>left</source>
        <translation>왼쪽</translation>
    </message>
    <message>
        <source>right</source>
        <translation>오른쪽</translation>
    </message>
</context>
</TS>
