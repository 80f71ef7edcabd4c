<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>EkExLineEdit</name>
    <message>
        <source>Search...</source>
        <translation>검색...</translation>
    </message>
</context>
<context>
    <name>EkInfoDialogClass</name>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>EkToolbarSearch</name>
    <message>
        <source>Search...</source>
        <translation>검색...</translation>
    </message>
    <message>
        <source>No Search Records</source>
        <translation>검색 기록 없음</translation>
    </message>
    <message>
        <source>Clear Search History</source>
        <translation>검색 기록 지우기</translation>
    </message>
</context>
<context>
    <name>Gessik::EkAnnotationDialog</name>
    <message>
        <source>Screen Image Annotation</source>
        <translation>화면 주석</translation>
    </message>
    <message>
        <source>Annotation Images: (Double-click selected image to show or hide on screen)</source>
        <translation>주석 이미지: (선택한 이미지를 두 번 클릭하면 화면에 표시/숨김)</translation>
    </message>
    <message>
        <source>Add Images</source>
        <translation>이미지 추가</translation>
    </message>
    <message>
        <source>Remove Images</source>
        <translation>이미지 제거</translation>
    </message>
    <message>
        <source>Select Transparency Color</source>
        <translation>투명 색 선택</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>기본값</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Auto Mode</source>
        <translation>자동 모드</translation>
    </message>
    <message>
        <source>Add annotation images</source>
        <translation>주석 이미지 추가</translation>
    </message>
    <message>
        <source>Image Files (*.bmp *.png *.gif *.jpg *.jpeg *.svg *.tiff *.mng *.pbm *.pgm *.ppm *.xbm *.xpm);;All Files (*)</source>
        <translation>이미지 파일 (*.bmp *.png *.gif *.jpg *.jpeg *.svg *.tiff *.mng *.pbm *.pgm *.ppm *.xbm *.xpm);;모든 파일 (*)</translation>
    </message>
</context>
<context>
    <name>Gessik::EkNewRecord</name>
    <message>
        <source>New Recording Task</source>
        <translation>새 녹화 작업</translation>
    </message>
    <message>
        <source>Capture Type:</source>
        <translation>캡처 유형:</translation>
    </message>
    <message>
        <source>Desktop Video</source>
        <translation>데스크톱 비디오</translation>
    </message>
    <message>
        <source>Camera Video</source>
        <translation>카메라 비디오</translation>
    </message>
    <message>
        <source>Desktop/Microphone Sound</source>
        <translation>데스크톱/마이크 소리</translation>
    </message>
    <message>
        <source>General</source>
        <translation>일반</translation>
    </message>
    <message>
        <source>Audio Input:</source>
        <translation>오디오 입력:</translation>
    </message>
    <message>
        <source>Capture Size:</source>
        <translation>캡처 크기:</translation>
    </message>
    <message>
        <source>Save Path:</source>
        <translation>저장 경로:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>길이:</translation>
    </message>
    <message>
        <source>Others:</source>
        <translation>기타:</translation>
    </message>
    <message>
        <source>Hide window on recording</source>
        <translation>녹화 중 창 숨기기</translation>
    </message>
    <message>
        <source>Open containing folder after finish</source>
        <translation>완료 후 폴더 열기</translation>
    </message>
    <message>
        <source>Play media file after finish</source>
        <translation>완료 후 미디어 파일 재생</translation>
    </message>
    <message>
        <source>Video Settings</source>
        <translation>비디오 설정</translation>
    </message>
    <message>
        <source>Compression Quality:</source>
        <translation>압축 품질:</translation>
    </message>
    <message>
        <source>Capture Frame Rate:</source>
        <translation>캡처 프레임 속도:</translation>
    </message>
    <message>
        <source>frames/s</source>
        <translation>프레임/초</translation>
    </message>
    <message>
        <source>Synchronization:</source>
        <translation>동기화:</translation>
    </message>
    <message>
        <source>Audio/Video interleave interval</source>
        <translation>오디오/비디오 인터리브 간격</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>초</translation>
    </message>
    <message>
        <source>Capture cursor</source>
        <translation>커서 캡처</translation>
    </message>
    <message>
        <source>Capture transparent window</source>
        <translation>투명 창 캡처</translation>
    </message>
    <message>
        <source>Audio Settings</source>
        <translation>오디오 설정</translation>
    </message>
    <message>
        <source>Sample Frequency:</source>
        <translation>샘플링 주파수:</translation>
    </message>
    <message>
        <source>Hz</source>
        <translation>Hz</translation>
    </message>
    <message>
        <source>Bits/sample:</source>
        <translation>비트/샘플:</translation>
    </message>
    <message>
        <source>bits</source>
        <translation>비트</translation>
    </message>
    <message>
        <source>Channels:</source>
        <translation>채널:</translation>
    </message>
    <message>
        <source>Delay Audio:</source>
        <translation>오디오 지연:</translation>
    </message>
    <message>
        <source>Record Audio Volume:</source>
        <translation>녹음 볼륨:</translation>
    </message>
    <message>
        <source>Record Audio</source>
        <translation>오디오 녹음</translation>
    </message>
    <message>
        <source>Video Input:</source>
        <translation>비디오 입력:</translation>
    </message>
    <message>
        <source>File Size Limit:</source>
        <translation>파일 크기 한도:</translation>
    </message>
    <message>
        <source>MP3 Encoding Rate:</source>
        <translation>MP3 인코딩 비트레이트:</translation>
    </message>
    <message>
        <source>bits/s</source>
        <translation>비트/초</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>No audio device detected. Please check your audio configuration.</source>
        <translation>오디오 장치가 없습니다. 오디오 구성을 확인하십시오.</translation>
    </message>
    <message>
        <source>No video capture device detected. Please check your video camera configuration.</source>
        <translation>비디오 캡처 장치가 없습니다. 카메라 구성을 확인하십시오.</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>다른 이름으로 저장</translation>
    </message>
    <message>
        <source>AVI (*.avi);;All Files (*)</source>
        <translation>AVI (*.avi);;모든 파일 (*)</translation>
    </message>
    <message>
        <source>Media (*.wmv *.avi);;All Files (*)</source>
        <translation>미디어 (*.wmv *.avi);;모든 파일 (*)</translation>
    </message>
    <message>
        <source>MP3 (*.mp3);;All Files (*)</source>
        <translation>MP3 (*.mp3);;모든 파일 (*)</translation>
    </message>
    <message>
        <source>The save path is too long. Please choose a shorter one.</source>
        <translation>저장 경로가 너무 깁니다. 더 짧은 경로를 선택하십시오.</translation>
    </message>
    <message>
        <source>60 minutes</source>
        <translation>60분</translation>
    </message>
    <message>
        <source>5 minutes</source>
        <translation>5분</translation>
    </message>
    <message>
        <source>10 minutes</source>
        <translation>10분</translation>
    </message>
    <message>
        <source>30 minutes</source>
        <translation>30분</translation>
    </message>
    <message>
        <source>100 minutes</source>
        <translation>100분</translation>
    </message>
    <message>
        <source>120 minutes</source>
        <translation>120분</translation>
    </message>
    <message>
        <source>240 minutes</source>
        <translation>240분</translation>
    </message>
    <message>
        <source>400 minutes</source>
        <translation>400분</translation>
    </message>
    <message>
        <source>600 minutes</source>
        <translation>600분</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>무제한</translation>
    </message>
    <message>
        <source>Full Desktop</source>
        <translation>전체 데스크톱</translation>
    </message>
    <message>
        <source>Desktop Region</source>
        <translation>데스크톱 영역</translation>
    </message>
</context>
<context>
    <name>Gessik::MainWindow</name>
    <message>
        <source>Audio/Video Recorder - Dorvu</source>
        <translation>오디오/비디오 녹화기 - Dorvu</translation>
    </message>
    <message>
        <source>New Recording Task</source>
        <translation>새 녹화 작업</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>일시 정지</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>중지</translation>
    </message>
    <message>
        <source>Screen Image Annotation</source>
        <translation>화면 주석</translation>
    </message>
    <message>
        <source>Save Folder</source>
        <translation>저장 폴더</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>도움말</translation>
    </message>
    <message>
        <source>00:00:00</source>
        <translation>00:00:00</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>끝내기</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>열기</translation>
    </message>
    <message>
        <source>About Dorvu</source>
        <translation>Dorvu 정보</translation>
    </message>
    <message>
        <source>Audio/Video Recorder</source>
        <translation>오디오/비디오 녹화기</translation>
    </message>
    <message>
        <source>Click right-bottom tray icon or press Ctrl+P to pause recording.</source>
        <translation>녹화를 일시 정지하려면 오른쪽 아래 트레이 아이콘을 클릭하거나 Ctrl+P를 누르십시오.</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>계속</translation>
    </message>
    <message>
        <source>Audio device unable to capture any data. Please unselect &apos;Record Audio&apos; in &apos;Audio Settings&apos;.</source>
        <translation>오디오 장치가 데이터를 캡처하지 못합니다. &apos;오디오 설정&apos;에서 &apos;오디오 녹음&apos;을 해제하십시오.</translation>
    </message>
    <message>
        <source>Unable to save the recording to %1.</source>
        <translation>녹화를 %1에 저장할 수 없습니다.</translation>
    </message>
</context>
</TS>
