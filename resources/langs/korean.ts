<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>EkBtPeerTable</name>
    <message>
        <source>Queued</source>
        <translation>대기 중</translation>
    </message>
    <message>
        <source>Seeding</source>
        <translation>시딩 중</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>연결 중...</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>불러오는 중...</translation>
    </message>
    <message>
        <source>Peer interested in your file</source>
        <translation>피어가 내 파일을 원함</translation>
    </message>
    <message>
        <source>You interested in peer&apos;s file</source>
        <translation>내가 피어의 파일을 원함</translation>
    </message>
    <message>
        <source>Protocol handshake</source>
        <translation>프로토콜 핸드셰이크</translation>
    </message>
    <message>
        <source>Outward connection</source>
        <translation>나가는 연결</translation>
    </message>
    <message>
        <source>Peer in upload mode</source>
        <translation>피어가 업로드 모드</translation>
    </message>
    <message>
        <source>Queuing</source>
        <translation>대기열</translation>
    </message>
    <message>
        <source> [Encrypted]</source>
        <translation> [암호화됨]</translation>
    </message>
    <message>
        <source>Tracker</source>
        <translation>트래커</translation>
    </message>
    <message>
        <source>DHT network</source>
        <translation>DHT 네트워크</translation>
    </message>
    <message>
        <source>Peer exchange</source>
        <translation>피어 교환</translation>
    </message>
    <message>
        <source>Local network</source>
        <translation>로컬 네트워크</translation>
    </message>
    <message>
        <source>Cache</source>
        <translation>캐시</translation>
    </message>
    <message>
        <source>BT Client</source>
        <translation>BT 클라이언트</translation>
    </message>
    <message>
        <source>Web Seed</source>
        <translation>웹 시드</translation>
    </message>
</context>
<context>
    <name>EkBtTaskPane</name>
    <message>
        <source>Unlimited</source>
        <translation>무제한</translation>
    </message>
    <message>
        <source>Total %1 Files - %2 Pages</source>
        <translation>총 %1개 파일 - %2 페이지</translation>
    </message>
    <message>
        <source>Super seeding is recommended only for initial seeder. Are you sure to continue?</source>
        <translation>슈퍼 시딩은 최초 시더에게만 권장됩니다. 계속하시겠습니까?</translation>
    </message>
    <message>
        <source>Queued</source>
        <translation>대기 중</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>검사 중</translation>
    </message>
    <message>
        <source>Retrieving</source>
        <translation>가져오는 중</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>다운로드 중</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>Seeding</source>
        <translation>시딩 중</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>일시 정지</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>중지됨</translation>
    </message>
    <message>
        <source>True</source>
        <translation>예</translation>
    </message>
    <message>
        <source>False</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>Are you sure to block this peer?</source>
        <translation>이 피어를 차단하시겠습니까?</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>보통</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>중간</translation>
    </message>
    <message>
        <source>High</source>
        <translation>높음</translation>
    </message>
    <message>
        <source>Higher</source>
        <translation>더 높음</translation>
    </message>
    <message>
        <source>Highest</source>
        <translation>가장 높음</translation>
    </message>
    <message>
        <source>Ignored</source>
        <translation>무시</translation>
    </message>
</context>
<context>
    <name>EkBtTorrent</name>
    <message>
        <source>The torrent file of this task is missing: %1</source>
        <translation>이 작업의 토렌트 파일이 없습니다: %1</translation>
    </message>
    <message>
        <source>The torrent file of this task cannot be read: %1</source>
        <translation>이 작업의 토렌트 파일을 읽을 수 없습니다: %1</translation>
    </message>
    <message>
        <source>The torrent file of this task is damaged (%1): %2</source>
        <translation>이 작업의 토렌트 파일이 손상되었습니다 (%1): %2</translation>
    </message>
    <message>
        <source>The torrent file of this task holds no files: %1</source>
        <translation>이 작업의 토렌트 파일에 파일이 없습니다: %1</translation>
    </message>
    <message>
        <source>A file of this torrent would be saved outside its folder: %1</source>
        <translation>이 토렌트의 파일이 폴더 밖에 저장됩니다: %1</translation>
    </message>
    <message>
        <source>Invalid Magnet Link</source>
        <translation>잘못된 마그넷 링크</translation>
    </message>
    <message>
        <source>This magnet link names a file by its SHA-1 hash (urn:sha1), not a torrent: it cannot be downloaded with BitTorrent.</source>
        <translation>이 마그넷 링크는 토렌트가 아니라 SHA-1 해시(urn:sha1)로 파일을 가리킵니다. BitTorrent로 다운로드할 수 없습니다.</translation>
    </message>
    <message>
        <source>The magnet link has no BitTorrent info hash (xt=urn:btih:...).</source>
        <translation>마그넷 링크에 BitTorrent 정보 해시(xt=urn:btih:...)가 없습니다.</translation>
    </message>
    <message>
        <source>Invalid Info Hash</source>
        <translation>잘못된 정보 해시</translation>
    </message>
</context>
<context>
    <name>EkCompletionPopup</name>
    <message>
        <source>This is an executable file.
Please scan it before opening.</source>
        <translation>실행 파일입니다.
열기 전에 바이러스 검사를 하십시오.</translation>
    </message>
</context>
<context>
    <name>EkCompletionPopupClass</name>
    <message>
        <source>Open Folder</source>
        <translation>폴더 열기</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>EkConfigDialog</name>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>General</source>
        <translation>일반</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>네트워크</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>프록시</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>보안</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>콘텐츠</translation>
    </message>
    <message>
        <source>Virus Scan</source>
        <translation>바이러스 검사</translation>
    </message>
    <message>
        <source>Disk Cache</source>
        <translation>디스크 캐시</translation>
    </message>
    <message>
        <source>background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:1, y2:0, stop:0 rgba(29, 91, 118, 255), stop:1 rgba(255, 255, 255, 255));</source>
        <translation>background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:1, y2:0, stop:0 rgba(29, 91, 118, 255), stop:1 rgba(255, 255, 255, 255));</translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation>일반 설정</translation>
    </message>
    <message>
        <source>Basic Settings</source>
        <translation>기본 설정</translation>
    </message>
    <message>
        <source>Start Dorvu automatically on system startup</source>
        <translation>시스템 시작 시 Dorvu 자동 실행</translation>
    </message>
    <message>
        <source>Minimize to system tray icon by clicking close button</source>
        <translation>닫기 버튼을 누르면 트레이로 최소화</translation>
    </message>
    <message>
        <source>Prompt on completion of a task</source>
        <translation>작업 완료 시 알림</translation>
    </message>
    <message>
        <source>Check update automatically each time on Dorvu startup</source>
        <translation>Dorvu 시작할 때마다 업데이트 확인</translation>
    </message>
    <message>
        <source>Speed panel bandwidth display limit:</source>
        <translation>속도 패널 대역폭 표시 한도:</translation>
    </message>
    <message>
        <source>KB/s</source>
        <translation>KB/s</translation>
    </message>
    <message>
        <source>Show floating window</source>
        <translation>플로팅 창 표시</translation>
    </message>
    <message>
        <source>Download Settings</source>
        <translation>다운로드 설정</translation>
    </message>
    <message>
        <source>Downloaded to:</source>
        <translation>저장 위치:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Enable monitoring clipboard URL file types</source>
        <translation>클립보드 URL 파일 형식 감시</translation>
    </message>
    <message>
        <source>File types to monitor:</source>
        <translation>감시할 파일 형식:</translation>
    </message>
    <message>
        <source>Maximum number of splits for HTTP/FTP task</source>
        <translation>HTTP/FTP 작업 최대 분할 수</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>자동</translation>
    </message>
    <message>
        <source>Customized</source>
        <translation>사용자 지정</translation>
    </message>
    <message>
        <source>Maximum failure retry times:</source>
        <translation>실패 시 최대 재시도 횟수:</translation>
    </message>
    <message>
        <source>Network Settings</source>
        <translation>네트워크 설정</translation>
    </message>
    <message>
        <source>Listening Port Range and Port Forwarding</source>
        <translation>수신 포트 범위와 포트 포워딩</translation>
    </message>
    <message>
        <source>Listening port -</source>
        <translation>수신 포트 -</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>시작:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>끝:</translation>
    </message>
    <message>
        <source>Random ports</source>
        <translation>임의 포트</translation>
    </message>
    <message>
        <source>Enable UPnP port mapping</source>
        <translation>UPnP 포트 매핑 사용</translation>
    </message>
    <message>
        <source>Enable NAT-PMP port mapping</source>
        <translation>NAT-PMP 포트 매핑 사용</translation>
    </message>
    <message>
        <source>Connection and Bandwidth</source>
        <translation>연결 및 대역폭</translation>
    </message>
    <message>
        <source>Maximum number of connections:</source>
        <translation>최대 연결 수:</translation>
    </message>
    <message>
        <source>∞ </source>
        <translation>∞ </translation>
    </message>
    <message>
        <source>Half-open TCP connection limit</source>
        <translation>TCP 반개방 연결 한도</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>기본값</translation>
    </message>
    <message>
        <source>Bandwidth limit</source>
        <translation>대역폭 제한</translation>
    </message>
    <message>
        <source>Upload:</source>
        <translation>업로드:</translation>
    </message>
    <message>
        <source>Download:</source>
        <translation>다운로드:</translation>
    </message>
    <message>
        <source>Sharing and Seeding</source>
        <translation>공유 및 시딩</translation>
    </message>
    <message>
        <source>Share ratio (Upload/Download):</source>
        <translation>공유 비율(업로드/다운로드):</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Maximum seeding time:</source>
        <translation>최대 시딩 시간:</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>분</translation>
    </message>
    <message>
        <source>Resource Discovery Strategies</source>
        <translation>자원 탐색 방식</translation>
    </message>
    <message>
        <source>DHT Networks</source>
        <translation>DHT 네트워크</translation>
    </message>
    <message>
        <source>LSD (Local Service Discovery)</source>
        <translation>LSD(로컬 서비스 탐색)</translation>
    </message>
    <message>
        <source>Dorvu Network</source>
        <translation>Dorvu 네트워크</translation>
    </message>
    <message>
        <source>Proxy Settings</source>
        <translation>프록시 설정</translation>
    </message>
    <message>
        <source>List of open proxy servers</source>
        <translation>공개 프록시 서버 목록</translation>
    </message>
    <message>
        <source>Host:</source>
        <translation>호스트:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>포트:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>유형:</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>새로 고침</translation>
    </message>
    <message>
        <source>Load system proxy settings</source>
        <translation>시스템 프록시 설정 불러오기</translation>
    </message>
    <message>
        <source>Proxy - Searching Resources</source>
        <translation>프록시 - 자원 검색</translation>
    </message>
    <message>
        <source>Non Proxy</source>
        <translation>프록시 없음</translation>
    </message>
    <message>
        <source>Socks5</source>
        <translation>Socks5</translation>
    </message>
    <message>
        <source>HTTP</source>
        <translation>HTTP</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>사용자 이름:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>암호:</translation>
    </message>
    <message>
        <source>Load settings from proxy server list</source>
        <translation>프록시 목록에서 불러오기</translation>
    </message>
    <message>
        <source>Proxy - HTTP/FTP Downloads</source>
        <translation>프록시 - HTTP/FTP 다운로드</translation>
    </message>
    <message>
        <source>Proxy - P2P Downloads</source>
        <translation>프록시 - P2P 다운로드</translation>
    </message>
    <message>
        <source>Security Settings</source>
        <translation>보안 설정</translation>
    </message>
    <message>
        <source>Encrypt incoming and outgoing data streams</source>
        <translation>들어오고 나가는 데이터 암호화</translation>
    </message>
    <message>
        <source>Block the following ranges of IP addresses</source>
        <translation>다음 IP 주소 범위 차단</translation>
    </message>
    <message>
        <source>From</source>
        <translation>시작</translation>
    </message>
    <message>
        <source>To</source>
        <translation>끝</translation>
    </message>
    <message>
        <source>255.255.255.255</source>
        <translation>255.255.255.255</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>추가</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>제거</translation>
    </message>
    <message>
        <source>Content Lock Settings</source>
        <translation>콘텐츠 잠금 설정</translation>
    </message>
    <message>
        <source>color: rgb(0, 170, 0);</source>
        <translation>color: rgb(0, 170, 0);</translation>
    </message>
    <message>
        <source>Content locking allows you to filter specified search keywords and lock some content under parental control.</source>
        <translation>콘텐츠 잠금은 지정한 검색어를 걸러 내고 일부 콘텐츠를 자녀 보호로 잠급니다.</translation>
    </message>
    <message>
        <source>Please enter password to unlock</source>
        <translation>잠금을 풀려면 암호를 입력하십시오</translation>
    </message>
    <message>
        <source>color: rgb(255, 0, 0);</source>
        <translation>color: rgb(255, 0, 0);</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>잠금 해제</translation>
    </message>
    <message>
        <source>Please enter your password twice to lock</source>
        <translation>잠그려면 암호를 두 번 입력하십시오</translation>
    </message>
    <message>
        <source>Keywords:</source>
        <translation>키워드:</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>잠금</translation>
    </message>
    <message>
        <source>Unlocked time:</source>
        <translation>잠금 해제 시각:</translation>
    </message>
    <message>
        <source>14:32:14 11-07-2009</source>
        <translation>14:32:14 11-07-2009</translation>
    </message>
    <message>
        <source>Virus Scan Settings</source>
        <translation>바이러스 검사 설정</translation>
    </message>
    <message>
        <source>Scan downloaded files by the following Anti-Virus program</source>
        <translation>다음 백신 프로그램으로 다운로드한 파일 검사</translation>
    </message>
    <message>
        <source>Program path:</source>
        <translation>프로그램 경로:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>찾아보기...</translation>
    </message>
    <message>
        <source>Program arguments:</source>
        <translation>프로그램 인수:</translation>
    </message>
    <message>
        <source>Disk Cache Settings</source>
        <translation>디스크 캐시 설정</translation>
    </message>
    <message>
        <source>Auto-managed by Dorvu</source>
        <translation>Dorvu가 자동 관리</translation>
    </message>
    <message>
        <source>Customized settings</source>
        <translation>사용자 지정 설정</translation>
    </message>
    <message>
        <source>Cache size:</source>
        <translation>캐시 크기:</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>Cache timeout:</source>
        <translation>캐시 만료 시간:</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>초</translation>
    </message>
    <message>
        <source>Reset All</source>
        <translation>모두 초기화</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>초기화</translation>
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
        <source>Apply</source>
        <translation>적용</translation>
    </message>
    <message>
        <source>Are you sure to reset all settings? Press OK to confirm.</source>
        <translation>모든 설정을 초기화하시겠습니까? 확인을 눌러 확정하십시오.</translation>
    </message>
    <message>
        <source>Please enter two IPv4 addresses, the first not above the second.</source>
        <translation>IPv4 주소 두 개를 입력하십시오. 첫 번째가 두 번째보다 크면 안 됩니다.</translation>
    </message>
    <message>
        <source>The settings could not be saved in %1.</source>
        <translation>설정을 %1에 저장할 수 없습니다.</translation>
    </message>
    <message>
        <source>Content is locked. Last modification time:</source>
        <translation>콘텐츠가 잠겨 있습니다. 마지막 수정:</translation>
    </message>
    <message>
        <source>Content NOT locked. Last modification time:</source>
        <translation>콘텐츠가 잠겨 있지 않습니다. 마지막 수정:</translation>
    </message>
    <message>
        <source>Please enter your password twice.</source>
        <translation>암호를 두 번 입력하십시오.</translation>
    </message>
    <message>
        <source>The two passwords do not match.</source>
        <translation>두 암호가 일치하지 않습니다.</translation>
    </message>
    <message>
        <source>Please enter a password containing minimum 6 characters or numbers.</source>
        <translation>6자 이상의 문자나 숫자로 된 암호를 입력하십시오.</translation>
    </message>
    <message>
        <source>Passwords do not match.</source>
        <translation>암호가 일치하지 않습니다.</translation>
    </message>
    <message>
        <source>The start-up entry %1 could not be written.</source>
        <translation>시작 항목 %1을(를) 쓸 수 없습니다.</translation>
    </message>
    <message>
        <source>The start-up entry %1 could not be removed.</source>
        <translation>시작 항목 %1을(를) 제거할 수 없습니다.</translation>
    </message>
    <message>
        <source>Choose save path</source>
        <translation>저장 경로 선택</translation>
    </message>
    <message>
        <source>The proxy password of &quot;%1&quot; could not be protected and was not saved.</source>
        <translation>프록시 &quot;%1&quot;의 암호를 보호할 수 없어 저장하지 않았습니다.</translation>
    </message>
    <message>
        <source>Choose Anti-virus scanning program</source>
        <translation>백신 프로그램 선택</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>모든 파일 (*)</translation>
    </message>
</context>
<context>
    <name>EkCreateTorrentPage</name>
    <message>
        <source>Add File:</source>
        <translation>파일 추가:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Total Size:</source>
        <translation>전체 크기:</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>자동</translation>
    </message>
    <message>
        <source>32 KB</source>
        <translation>32 KB</translation>
    </message>
    <message>
        <source>64 KB</source>
        <translation>64 KB</translation>
    </message>
    <message>
        <source>128 KB</source>
        <translation>128 KB</translation>
    </message>
    <message>
        <source>256 KB</source>
        <translation>256 KB</translation>
    </message>
    <message>
        <source>512 KB</source>
        <translation>512 KB</translation>
    </message>
    <message>
        <source>1024 KB</source>
        <translation>1024 KB</translation>
    </message>
    <message>
        <source>2048 KB</source>
        <translation>2048 KB</translation>
    </message>
    <message>
        <source>4096 KB</source>
        <translation>4096 KB</translation>
    </message>
    <message>
        <source>Torrent Path:</source>
        <translation>토렌트 경로:</translation>
    </message>
    <message>
        <source>Trackers:</source>
        <translation>트래커:</translation>
    </message>
    <message>
        <source>Use Default Trackers</source>
        <translation>기본 트래커 사용</translation>
    </message>
    <message>
        <source>Publisher:</source>
        <translation>게시자:</translation>
    </message>
    <message>
        <source>Publisher URL:</source>
        <translation>게시자 URL:</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>설명:</translation>
    </message>
    <message>
        <source>Add DHT Nodes</source>
        <translation>DHT 노드 추가</translation>
    </message>
    <message>
        <source>Add Web Seeds</source>
        <translation>웹 시드 추가</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>생성</translation>
    </message>
    <message>
        <source>For more downloads, visit %1</source>
        <translation>더 많은 다운로드: %1</translation>
    </message>
    <message>
        <source>Add Folder:</source>
        <translation>폴더 추가:</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>다른 이름으로 저장</translation>
    </message>
    <message>
        <source>Torrent (*.torrent);;All Files (*)</source>
        <translation>토렌트 (*.torrent);;모든 파일 (*)</translation>
    </message>
    <message>
        <source>Add a file to Torrent</source>
        <translation>토렌트에 파일 추가</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>모든 파일 (*)</translation>
    </message>
    <message>
        <source>Add folder of files to Torrent</source>
        <translation>토렌트에 폴더 추가</translation>
    </message>
    <message>
        <source>Basic Settings</source>
        <translation>기본 설정</translation>
    </message>
    <message>
        <source>Add single file to Torrent</source>
        <translation>토렌트에 파일 추가</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>찾아보기</translation>
    </message>
    <message>
        <source>Number of Pieces:</source>
        <translation>조각 수:</translation>
    </message>
    <message>
        <source>Length of Piece:</source>
        <translation>조각 크기:</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>고급 설정</translation>
    </message>
    <message>
        <source>Set Torrent as Private</source>
        <translation>비공개 토렌트</translation>
    </message>
    <message>
        <source>Enable Super Seeding</source>
        <translation>슈퍼 시딩 사용</translation>
    </message>
    <message>
        <source>&lt;&lt; Back</source>
        <translation>&lt;&lt; 뒤로</translation>
    </message>
    <message>
        <source>Next &gt;&gt;</source>
        <translation>다음 &gt;&gt;</translation>
    </message>
</context>
<context>
    <name>EkDvuBt</name>
    <message>
        <source>The BitTorrent session is not running.</source>
        <translation>BitTorrent 세션이 실행 중이 아닙니다.</translation>
    </message>
    <message>
        <source>The save folder of this task is not valid: %1</source>
        <translation>이 작업의 저장 폴더가 올바르지 않습니다: %1</translation>
    </message>
    <message>
        <source>Unknown BitTorrent source %1</source>
        <translation>알 수 없는 BitTorrent 소스 %1</translation>
    </message>
    <message>
        <source>The save folder cannot be created: %1</source>
        <translation>저장 폴더를 만들 수 없습니다: %1</translation>
    </message>
    <message>
        <source>The torrent cannot be added: %1</source>
        <translation>토렌트를 추가할 수 없습니다: %1</translation>
    </message>
    <message>
        <source>The torrent cannot be set up: %1</source>
        <translation>토렌트를 설정할 수 없습니다: %1</translation>
    </message>
    <message>
        <source>The torrent has no metadata.</source>
        <translation>토렌트에 메타데이터가 없습니다.</translation>
    </message>
    <message>
        <source>Find more downloads at %1</source>
        <translation>더 많은 다운로드: %1</translation>
    </message>
</context>
<context>
    <name>EkDvuHttpFtpDownloader</name>
    <message>
        <source>Not a valid FTP address.</source>
        <translation>올바른 FTP 주소가 아닙니다.</translation>
    </message>
    <message>
        <source>The transfer could not be set up.</source>
        <translation>전송을 준비할 수 없습니다.</translation>
    </message>
    <message>
        <source>The server answered: %1 %2</source>
        <translation>서버 응답: %1 %2</translation>
    </message>
    <message>
        <source>Not a valid HTTP address: %1</source>
        <translation>올바른 HTTP 주소가 아닙니다: %1</translation>
    </message>
    <message>
        <source>The server answered with status %1.</source>
        <translation>서버가 상태 코드 %1(으)로 응답했습니다.</translation>
    </message>
    <message>
        <source>Cannot write to %1: %2</source>
        <translation>%1에 쓸 수 없습니다: %2</translation>
    </message>
    <message>
        <source>The server ended the transfer early.</source>
        <translation>서버가 전송을 일찍 끝냈습니다.</translation>
    </message>
    <message>
        <source>the file is not open</source>
        <translation>파일이 열려 있지 않습니다</translation>
    </message>
</context>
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
    <name>EkNewTaskDialog</name>
    <message>
        <source>New Task</source>
        <translation>새 작업</translation>
    </message>
    <message>
        <source>Files in Torrent</source>
        <translation>토렌트의 파일</translation>
    </message>
    <message>
        <source>Torrent Name:</source>
        <translation>토렌트 이름:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Publisher:</source>
        <translation>게시자:</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Torrent Creating Program:</source>
        <translation>생성 프로그램:</translation>
    </message>
    <message>
        <source>Creation Time:</source>
        <translation>생성 시각:</translation>
    </message>
    <message>
        <source>Original File Name</source>
        <translation>원래 파일 이름</translation>
    </message>
    <message>
        <source>Saved File Name</source>
        <translation>저장 파일 이름</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>파일 크기</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>모두 선택</translation>
    </message>
    <message>
        <source>File Save Path:</source>
        <translation>저장 경로:</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>찾아보기</translation>
    </message>
    <message>
        <source>Basic Information</source>
        <translation>기본 정보</translation>
    </message>
    <message>
        <source>Number of Pieces:</source>
        <translation>조각 수:</translation>
    </message>
    <message>
        <source>Length of Piece:</source>
        <translation>조각 크기:</translation>
    </message>
    <message>
        <source>Info Hash:</source>
        <translation>정보 해시:</translation>
    </message>
    <message>
        <source>Magnet Link</source>
        <translation>마그넷 링크</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>설명</translation>
    </message>
    <message>
        <source>More Information</source>
        <translation>추가 정보</translation>
    </message>
    <message>
        <source>Trackers</source>
        <translation>트래커</translation>
    </message>
    <message>
        <source>Tracker Login</source>
        <translation>트래커 로그인</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>사용자 이름:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>암호:</translation>
    </message>
    <message>
        <source>DHT Nodes</source>
        <translation>DHT 노드</translation>
    </message>
    <message>
        <source>Web Seeds</source>
        <translation>웹 시드</translation>
    </message>
    <message>
        <source>Start Download</source>
        <translation>다운로드 시작</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>General</source>
        <translation>일반</translation>
    </message>
    <message>
        <source>Referer:</source>
        <translation>참조 페이지:</translation>
    </message>
    <message>
        <source>Save Path:</source>
        <translation>저장 경로:</translation>
    </message>
    <message>
        <source>Rename:</source>
        <translation>이름 바꾸기:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>설명:</translation>
    </message>
    <message>
        <source>Authentication</source>
        <translation>인증</translation>
    </message>
    <message>
        <source>Mirror URLs</source>
        <translation>미러 URL</translation>
    </message>
    <message>
        <source>Proxy Settings</source>
        <translation>프록시 설정</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>유형:</translation>
    </message>
    <message>
        <source>Non Proxy</source>
        <translation>프록시 없음</translation>
    </message>
    <message>
        <source>Socks5</source>
        <translation>Socks5</translation>
    </message>
    <message>
        <source>HTTP</source>
        <translation>HTTP</translation>
    </message>
    <message>
        <source>Host:</source>
        <translation>호스트:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>포트:</translation>
    </message>
    <message>
        <source>Choose save path</source>
        <translation>저장 경로 선택</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>알 수 없음</translation>
    </message>
    <message>
        <source>New BT Task</source>
        <translation>새 BT 작업</translation>
    </message>
    <message>
        <source>%1/%2 File Size - %3 Free Disk Space</source>
        <translation>%1/%2 파일 크기 - 남은 공간 %3</translation>
    </message>
    <message>
        <source>File too large. Please check if it is a valid Torrent.</source>
        <translation>파일이 너무 큽니다. 올바른 토렌트인지 확인하십시오.</translation>
    </message>
    <message>
        <source>File is empty. Please check if it is a valid Torrent.</source>
        <translation>파일이 비어 있습니다. 올바른 토렌트인지 확인하십시오.</translation>
    </message>
    <message>
        <source>This is not a valid Torrent file. Please choose another one.</source>
        <translation>올바른 토렌트 파일이 아닙니다. 다른 파일을 선택하십시오.</translation>
    </message>
    <message>
        <source>Error loading Torrent: %1</source>
        <translation>토렌트 불러오기 오류: %1</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>BT Task Properties</source>
        <translation>BT 작업 속성</translation>
    </message>
    <message>
        <source>New HTTP/FTP Task</source>
        <translation>새 HTTP/FTP 작업</translation>
    </message>
    <message>
        <source>The path you choose does not exist. Please choose another one.</source>
        <translation>선택한 경로가 없습니다. 다른 경로를 선택하십시오.</translation>
    </message>
    <message>
        <source>Failed to download Torrent. Please try another one.</source>
        <translation>토렌트 다운로드에 실패했습니다. 다른 것을 시도하십시오.</translation>
    </message>
    <message>
        <source>This is an incorrect URL. Please check the validity of input URL.</source>
        <translation>잘못된 URL입니다. 입력한 URL을 확인하십시오.</translation>
    </message>
    <message>
        <source>A file with the same name already exists. Please choose another save path or file name.</source>
        <translation>같은 이름의 파일이 있습니다. 다른 경로나 이름을 선택하십시오.</translation>
    </message>
    <message>
        <source>One or more mirror URLs are not valid.</source>
        <translation>미러 URL 중 올바르지 않은 것이 있습니다.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>HTTP/FTP Task Properties</source>
        <translation>HTTP/FTP 작업 속성</translation>
    </message>
    <message>
        <source>List of open proxy servers</source>
        <translation>공개 프록시 서버 목록</translation>
    </message>
</context>
<context>
    <name>EkOpenLinkGui</name>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Save Path:</source>
        <translation>저장 경로:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Invalid Magnet Link or Info Hash</source>
        <translation>잘못된 마그넷 링크 또는 정보 해시</translation>
    </message>
    <message>
        <source>Invalid Magnet Link</source>
        <translation>잘못된 마그넷 링크</translation>
    </message>
    <message>
        <source>Invalid Info Hash</source>
        <translation>잘못된 정보 해시</translation>
    </message>
    <message>
        <source>The save folder cannot be created.</source>
        <translation>저장 폴더를 만들 수 없습니다.</translation>
    </message>
    <message>
        <source>Download Torrent from URL</source>
        <translation>URL에서 토렌트 다운로드</translation>
    </message>
    <message>
        <source>Please enter the URL of a Torrent file:</source>
        <translation>토렌트 파일의 URL을 입력하십시오:</translation>
    </message>
    <message>
        <source>Download Files from Meta Data</source>
        <translation>메타데이터로 파일 다운로드</translation>
    </message>
    <message>
        <source>Please enter a Torrent Magnet Link or Info Hash:</source>
        <translation>마그넷 링크 또는 정보 해시를 입력하십시오:</translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation>잠시 기다리십시오</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>불러오는 중...</translation>
    </message>
    <message>
        <source>Invalid URL</source>
        <translation>잘못된 URL</translation>
    </message>
    <message>
        <source>Failed to open file</source>
        <translation>파일을 열 수 없습니다</translation>
    </message>
    <message>
        <source>Failed to download Torrent. Request failed.</source>
        <translation>토렌트 다운로드 실패. 요청이 실패했습니다.</translation>
    </message>
    <message>
        <source>Choose save path</source>
        <translation>저장 경로 선택</translation>
    </message>
</context>
<context>
    <name>EkPolicingThread</name>
    <message>
        <source>No running task</source>
        <translation>실행 중인 작업 없음</translation>
    </message>
    <message>
        <source>Total downloads - </source>
        <translation>전체 다운로드 - </translation>
    </message>
    <message>
        <source>Download rate: </source>
        <translation>다운로드 속도: </translation>
    </message>
    <message>
        <source>Upload rate: </source>
        <translation>업로드 속도: </translation>
    </message>
    <message>
        <source>Unfinished download tasks: </source>
        <translation>미완료 다운로드 작업: </translation>
    </message>
    <message>
        <source>Remaining time: </source>
        <translation>남은 시간: </translation>
    </message>
    <message>
        <source>No update</source>
        <translation>업데이트 없음</translation>
    </message>
    <message>
        <source>Update available.</source>
        <translation>업데이트가 있습니다.</translation>
    </message>
    <message>
        <source>Update cancelled</source>
        <translation>업데이트 취소됨</translation>
    </message>
    <message>
        <source>Update failed - cannot connect to server.</source>
        <translation>업데이트 실패 - 서버에 연결할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>EkQuickUrlDownloader</name>
    <message>
        <source>Failed to open file</source>
        <translation>파일을 열 수 없습니다</translation>
    </message>
    <message>
        <source>Request failed</source>
        <translation>요청 실패</translation>
    </message>
</context>
<context>
    <name>EkScheduleTaskDialog</name>
    <message>
        <source>Schedule Task</source>
        <translation>작업 예약</translation>
    </message>
    <message>
        <source>Turn off computer after download finish</source>
        <translation>다운로드 완료 후 컴퓨터 끄기</translation>
    </message>
    <message>
        <source>Schedule a timed task</source>
        <translation>시간 예약 작업</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>시간</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>분</translation>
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
        <source>Turn off computer</source>
        <translation>컴퓨터 끄기</translation>
    </message>
    <message>
        <source>Log off</source>
        <translation>로그오프</translation>
    </message>
    <message>
        <source>Start all downloads</source>
        <translation>모든 다운로드 시작</translation>
    </message>
    <message>
        <source>Pause all downloads</source>
        <translation>모든 다운로드 일시 정지</translation>
    </message>
    <message>
        <source>Stop all downloads</source>
        <translation>모든 다운로드 중지</translation>
    </message>
    <message>
        <source>Task will be started after the time expires.
Current Time: </source>
        <translation>시간이 되면 작업이 시작됩니다.
현재 시각: </translation>
    </message>
</context>
<context>
    <name>EkTaskFiles</name>
    <message>
        <source>%1
This is a program or a launcher: opening it runs it. Please scan it before opening. Open it now?</source>
        <translation>%1
프로그램 또는 실행기입니다. 열면 실행됩니다. 먼저 바이러스 검사를 하십시오. 지금 열까요?</translation>
    </message>
    <message>
        <source>This task is corrupted. Torrent cannot be exported.</source>
        <translation>이 작업이 손상되어 토렌트를 내보낼 수 없습니다.</translation>
    </message>
    <message>
        <source>The torrent could not be saved to %1: %2</source>
        <translation>토렌트를 %1에 저장할 수 없습니다: %2</translation>
    </message>
</context>
<context>
    <name>EkTaskRecords</name>
    <message>
        <source>The torrent file cannot be copied into the program&apos;s data folder.</source>
        <translation>토렌트 파일을 프로그램 데이터 폴더로 복사할 수 없습니다.</translation>
    </message>
    <message>
        <source>The task cannot be stored.</source>
        <translation>작업을 저장할 수 없습니다.</translation>
    </message>
    <message>
        <source>It is NOT a valid Torrent file. Please choose another one.</source>
        <translation>올바른 토렌트 파일이 아닙니다. 다른 파일을 선택하십시오.</translation>
    </message>
    <message>
        <source>The save path of this task lies outside the chosen folder.</source>
        <translation>이 작업의 저장 경로가 선택한 폴더 밖에 있습니다.</translation>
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
    <name>EkTorrentGenResultsDialog</name>
    <message>
        <source>New Torrent</source>
        <translation>새 토렌트</translation>
    </message>
    <message>
        <source>Torrent Generation Results</source>
        <translation>토렌트 생성 결과</translation>
    </message>
    <message>
        <source>Torrent Path:</source>
        <translation>토렌트 경로:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>폴더 열기</translation>
    </message>
    <message>
        <source>Info Hash:</source>
        <translation>정보 해시:</translation>
    </message>
    <message>
        <source>Magnet Link:</source>
        <translation>마그넷 링크:</translation>
    </message>
    <message>
        <source>Start seeding automatically</source>
        <translation>자동으로 시딩 시작</translation>
    </message>
    <message>
        <source>%p%</source>
        <translation>%p%</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>마침</translation>
    </message>
    <message>
        <source>A torrent is being made already. Start the next one when it is done.</source>
        <translation>이미 토렌트를 만드는 중입니다. 끝난 뒤 다음 것을 시작하십시오.</translation>
    </message>
</context>
<context>
    <name>EkTorrentGenerator</name>
    <message>
        <source>The file or folder to make the torrent from does not exist: %1</source>
        <translation>토렌트로 만들 파일 또는 폴더가 없습니다: %1</translation>
    </message>
    <message>
        <source>No path was given for the torrent file.</source>
        <translation>토렌트 파일 경로가 지정되지 않았습니다.</translation>
    </message>
    <message>
        <source>The piece length %1 is not valid.</source>
        <translation>조각 크기 %1이(가) 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>There are no files to put into the torrent in %1.</source>
        <translation>%1에 토렌트에 넣을 파일이 없습니다.</translation>
    </message>
    <message>
        <source>The files in %1 are all empty.</source>
        <translation>%1의 파일이 모두 비어 있습니다.</translation>
    </message>
    <message>
        <source>Cannot read the files of %1: %2</source>
        <translation>%1의 파일을 읽을 수 없습니다: %2</translation>
    </message>
    <message>
        <source>Cannot write the torrent file %1: %2</source>
        <translation>토렌트 파일 %1을(를) 쓸 수 없습니다: %2</translation>
    </message>
    <message>
        <source>The torrent cannot be made: %1</source>
        <translation>토렌트를 만들 수 없습니다: %1</translation>
    </message>
    <message>
        <source>The torrent cannot be made.</source>
        <translation>토렌트를 만들 수 없습니다.</translation>
    </message>
    <message>
        <source>Cannot read the torrent file %1.</source>
        <translation>토렌트 파일 %1을(를) 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>The torrent file %1 cannot be read: %2</source>
        <translation>토렌트 파일 %1을(를) 읽을 수 없습니다: %2</translation>
    </message>
</context>
<context>
    <name>EkWebFrameTalker</name>
    <message>
        <source>Search</source>
        <translation>검색</translation>
    </message>
    <message>
        <source>P2P Files</source>
        <translation>P2P 파일</translation>
    </message>
    <message>
        <source>Web Videos</source>
        <translation>웹 동영상</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>홈</translation>
    </message>
    <message>
        <source>More Searches</source>
        <translation>더 검색</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>이전 페이지</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>다음 페이지</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>출처</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>분류</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>크기</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>맨 위</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>음악</translation>
    </message>
    <message>
        <source>Share File</source>
        <translation>파일 공유</translation>
    </message>
    <message>
        <source>Record Video</source>
        <translation>동영상 녹화</translation>
    </message>
    <message>
        <source>Convert Video</source>
        <translation>동영상 변환</translation>
    </message>
    <message>
        <source>Share Video</source>
        <translation>동영상 공유</translation>
    </message>
    <message>
        <source>Record Audio</source>
        <translation>오디오 녹음</translation>
    </message>
    <message>
        <source>Convert Audio</source>
        <translation>오디오 변환</translation>
    </message>
    <message>
        <source>Forum</source>
        <translation>포럼</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>연락처</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>속도</translation>
    </message>
    <message>
        <source>Seeds</source>
        <translation>시드</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>사용자</translation>
    </message>
    <message>
        <source>Save as MP4</source>
        <translation>MP4로 저장</translation>
    </message>
    <message>
        <source>Save as MP3</source>
        <translation>MP3로 저장</translation>
    </message>
    <message>
        <source>Please enter web video URL</source>
        <translation>웹 동영상 URL을 입력하십시오</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>다운로드</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Play Video</source>
        <translation>동영상 재생</translation>
    </message>
    <message>
        <source>Download Video</source>
        <translation>동영상 다운로드</translation>
    </message>
    <message>
        <source>Play Music</source>
        <translation>음악 재생</translation>
    </message>
    <message>
        <source>Download Music</source>
        <translation>음악 다운로드</translation>
    </message>
    <message>
        <source>Please enter web video URL (?):</source>
        <translation>웹 동영상 URL을 입력하십시오 (?):</translation>
    </message>
    <message>
        <source>Enter a valid web video URL</source>
        <translation>올바른 웹 동영상 URL을 입력하십시오</translation>
    </message>
    <message>
        <source>Please confirm you are over 18 years old</source>
        <translation>만 18세 이상임을 확인하십시오</translation>
    </message>
    <message>
        <source>Search locked</source>
        <translation>검색 잠김</translation>
    </message>
    <message>
        <source>View more</source>
        <translation>더 보기</translation>
    </message>
    <message>
        <source>Require login. Click &apos;View more&apos; for details.</source>
        <translation>로그인이 필요합니다. 자세한 내용은 &apos;더 보기&apos;를 클릭하십시오.</translation>
    </message>
    <message>
        <source>No suitable results? Click here for more searches.</source>
        <translation>적합한 결과가 없나요? 여기를 클릭해 더 검색하십시오.</translation>
    </message>
    <message>
        <source>Failed to connect to server. Please try it again later.</source>
        <translation>서버에 연결하지 못했습니다. 나중에 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>All</source>
        <translation>전체</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>비디오</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>오디오</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>게임</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>소프트웨어</translation>
    </message>
    <message>
        <source>Book</source>
        <translation>도서</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>그림</translation>
    </message>
    <message>
        <source>TV</source>
        <translation>TV</translation>
    </message>
    <message>
        <source>Anime</source>
        <translation>애니메이션</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>기타</translation>
    </message>
    <message>
        <source>Unable to connect to server</source>
        <translation>서버에 연결할 수 없습니다</translation>
    </message>
    <message>
        <source>Make Your Comment</source>
        <translation>의견 남기기</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>웹 사이트</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>평점</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>설명</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>제출</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>불러오는 중</translation>
    </message>
    <message>
        <source>Request timeout</source>
        <translation>요청 시간 초과</translation>
    </message>
    <message>
        <source>Comment after downloading finish</source>
        <translation>다운로드 완료 후 의견 작성</translation>
    </message>
    <message>
        <source>Request failed</source>
        <translation>요청 실패</translation>
    </message>
    <message>
        <source>User comments and ratings</source>
        <translation>사용자 의견 및 평점</translation>
    </message>
    <message>
        <source>No comment</source>
        <translation>의견 없음</translation>
    </message>
    <message>
        <source>Already made a comment</source>
        <translation>이미 의견을 남겼습니다</translation>
    </message>
    <message>
        <source>Movie</source>
        <translation>영화</translation>
    </message>
    <message>
        <source>The selected content has been locked for parental control.</source>
        <translation>선택한 콘텐츠는 자녀 보호로 잠겨 있습니다.</translation>
    </message>
    <message>
        <source>Your input keywords are filtered by parental control.</source>
        <translation>입력한 키워드는 자녀 보호로 걸러졌습니다.</translation>
    </message>
    <message>
        <source>Please upgrade to a newer version for better results.</source>
        <translation>더 나은 결과를 위해 새 버전으로 업그레이드하십시오.</translation>
    </message>
    <message>
        <source>The video page could not be read in time. Please try again later.</source>
        <translation>동영상 페이지를 제시간에 읽을 수 없습니다. 나중에 다시 시도하십시오.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Status</source>
        <translation>상태</translation>
    </message>
    <message>
        <source>Task Name</source>
        <translation>작업 이름</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>크기</translation>
    </message>
    <message>
        <source>Completion Progress</source>
        <translation>진행률</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>다운로드</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>업로드</translation>
    </message>
    <message>
        <source>Sources</source>
        <translation>소스</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>유형</translation>
    </message>
    <message>
        <source>Queue</source>
        <translation>대기열</translation>
    </message>
    <message>
        <source>Time Left</source>
        <translation>남은 시간</translation>
    </message>
    <message>
        <source>Time Elapsed</source>
        <translation>경과 시간</translation>
    </message>
    <message>
        <source>Creation Time</source>
        <translation>생성 시각</translation>
    </message>
    <message>
        <source>General</source>
        <translation>일반</translation>
    </message>
    <message>
        <source>Downloaded:</source>
        <translation>다운로드됨:</translation>
    </message>
    <message>
        <source>Availability:</source>
        <translation>가용성:</translation>
    </message>
    <message>
        <source>Distributed Copies:</source>
        <translation>분산 복사본:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Enable Super Seeding</source>
        <translation>슈퍼 시딩 사용</translation>
    </message>
    <message>
        <source>Download Limit:</source>
        <translation>다운로드 제한:</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>무제한</translation>
    </message>
    <message>
        <source>Upload Limit:</source>
        <translation>업로드 제한:</translation>
    </message>
    <message>
        <source>Share Ratio:</source>
        <translation>공유 비율:</translation>
    </message>
    <message>
        <source>∞</source>
        <translation>∞</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Save Path:</source>
        <translation>저장 경로:</translation>
    </message>
    <message>
        <source>Page:</source>
        <translation>페이지:</translation>
    </message>
    <message>
        <source>Saved File Name</source>
        <translation>저장 파일 이름</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>진행률</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>우선순위</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>미리 보기</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>모두 선택</translation>
    </message>
    <message>
        <source>Peers</source>
        <translation>피어</translation>
    </message>
    <message>
        <source>Peer IP Address</source>
        <translation>피어 IP 주소</translation>
    </message>
    <message>
        <source>Peer Status</source>
        <translation>피어 상태</translation>
    </message>
    <message>
        <source>Peer Type</source>
        <translation>피어 유형</translation>
    </message>
    <message>
        <source>Peer Client</source>
        <translation>피어 클라이언트</translation>
    </message>
    <message>
        <source>Peer Source</source>
        <translation>피어 출처</translation>
    </message>
    <message>
        <source>Peer Progress</source>
        <translation>피어 진행률</translation>
    </message>
    <message>
        <source>Download Rate</source>
        <translation>다운로드 속도</translation>
    </message>
    <message>
        <source>Upload Rate</source>
        <translation>업로드 속도</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>다운로드됨</translation>
    </message>
    <message>
        <source>Uploaded</source>
        <translation>업로드됨</translation>
    </message>
    <message>
        <source>Download Limit</source>
        <translation>다운로드 제한</translation>
    </message>
    <message>
        <source>Upload Limit</source>
        <translation>업로드 제한</translation>
    </message>
    <message>
        <source>User Comments</source>
        <translation>사용자 의견</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>통계</translation>
    </message>
    <message>
        <source>Current Task</source>
        <translation>현재 작업</translation>
    </message>
    <message>
        <source>State:</source>
        <translation>상태:</translation>
    </message>
    <message>
        <source>Download Rate:</source>
        <translation>다운로드 속도:</translation>
    </message>
    <message>
        <source>Connections:</source>
        <translation>연결:</translation>
    </message>
    <message>
        <source>Active Time:</source>
        <translation>활동 시간:</translation>
    </message>
    <message>
        <source>Backup Trackers:</source>
        <translation>예비 트래커:</translation>
    </message>
    <message>
        <source>Total Size:</source>
        <translation>전체 크기:</translation>
    </message>
    <message>
        <source>Upload Rate:</source>
        <translation>업로드 속도:</translation>
    </message>
    <message>
        <source>Uploaded:</source>
        <translation>업로드됨:</translation>
    </message>
    <message>
        <source>Seeds:</source>
        <translation>시드:</translation>
    </message>
    <message>
        <source>Seeding Time:</source>
        <translation>시딩 시간:</translation>
    </message>
    <message>
        <source>Next Announce:</source>
        <translation>다음 알림:</translation>
    </message>
    <message>
        <source>Download Size:</source>
        <translation>다운로드 크기:</translation>
    </message>
    <message>
        <source>Corrupted:</source>
        <translation>손상됨:</translation>
    </message>
    <message>
        <source>Wasted:</source>
        <translation>낭비됨:</translation>
    </message>
    <message>
        <source>Peers:</source>
        <translation>피어:</translation>
    </message>
    <message>
        <source>Private Torrent:</source>
        <translation>비공개 토렌트:</translation>
    </message>
    <message>
        <source>Current Tracker:</source>
        <translation>현재 트래커:</translation>
    </message>
    <message>
        <source>Global Statistics</source>
        <translation>전체 통계</translation>
    </message>
    <message>
        <source>Listening Port:</source>
        <translation>수신 포트:</translation>
    </message>
    <message>
        <source>Cache Size:</source>
        <translation>캐시 크기:</translation>
    </message>
    <message>
        <source>Active DHT Nodes:</source>
        <translation>활성 DHT 노드:</translation>
    </message>
    <message>
        <source>Read Cache Hits:</source>
        <translation>읽기 캐시 적중:</translation>
    </message>
    <message>
        <source>Number of Connections:</source>
        <translation>연결 수:</translation>
    </message>
    <message>
        <source>Write Cache Hits:</source>
        <translation>쓰기 캐시 적중:</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>파일 이름:</translation>
    </message>
    <message>
        <source>Preview:</source>
        <translation>미리 보기:</translation>
    </message>
    <message>
        <source>File SHA-1 Hash:</source>
        <translation>파일 SHA-1 해시:</translation>
    </message>
    <message>
        <source>URL Host Location:</source>
        <translation>URL 호스트 위치:</translation>
    </message>
    <message>
        <source>Source URLs</source>
        <translation>소스 URL</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>불러오는 중...</translation>
    </message>
    <message>
        <source>background-color: qlineargradient(spread:pad, x1:1, y1:1, x2:1, y2:0, stop:0 rgba(14, 66, 95, 255), stop:1 rgba(255, 255, 255, 255));</source>
        <translation>background-color: qlineargradient(spread:pad, x1:1, y1:1, x2:1, y2:0, stop:0 rgba(14, 66, 95, 255), stop:1 rgba(255, 255, 255, 255));</translation>
    </message>
    <message>
        <source>All Tasks</source>
        <translation>모든 작업</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>다운로드 중</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>Sharing</source>
        <translation>공유</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>검색</translation>
    </message>
    <message>
        <source>Popular Downloads</source>
        <translation>인기 다운로드</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>즐겨찾기</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>도움말</translation>
    </message>
    <message>
        <source>My Library</source>
        <translation>내 라이브러리</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>수정한 날짜</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>설명</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>추가</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>제거</translation>
    </message>
    <message>
        <source>&amp;Tasks</source>
        <translation>작업(&amp;T)</translation>
    </message>
    <message>
        <source>BT Download</source>
        <translation>BT 다운로드</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>옵션(&amp;O)</translation>
    </message>
    <message>
        <source>Bandwidth Limit Mode</source>
        <translation>대역폭 제한 모드</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>도움말(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Languages</source>
        <translation>언어(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Utility Tools</source>
        <translation>유틸리티(&amp;U)</translation>
    </message>
    <message>
        <source>Main Toolbar</source>
        <translation>기본 도구 모음</translation>
    </message>
    <message>
        <source>Search Bar</source>
        <translation>검색 막대</translation>
    </message>
    <message>
        <source>Speed Display Panel</source>
        <translation>속도 표시 패널</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>작업</translation>
    </message>
    <message>
        <source>Utility Tools</source>
        <translation>유틸리티</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>끝내기</translation>
    </message>
    <message>
        <source>About Dorvu</source>
        <translation>Dorvu 정보</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>연락처</translation>
    </message>
    <message>
        <source>Deutsch</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>Shift+G</source>
        <translation>Shift+G</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>Shift+E</source>
        <translation>Shift+E</translation>
    </message>
    <message>
        <source>Español</source>
        <translation>Español</translation>
    </message>
    <message>
        <source>Shift+S</source>
        <translation>Shift+S</translation>
    </message>
    <message>
        <source>Français</source>
        <translation>Français</translation>
    </message>
    <message>
        <source>Shift+F</source>
        <translation>Shift+F</translation>
    </message>
    <message>
        <source>Português</source>
        <translation>Português</translation>
    </message>
    <message>
        <source>Shift+P</source>
        <translation>Shift+P</translation>
    </message>
    <message>
        <source>中文</source>
        <translation>中文</translation>
    </message>
    <message>
        <source>Shift+C</source>
        <translation>Shift+C</translation>
    </message>
    <message>
        <source>日本語</source>
        <translation>日本語</translation>
    </message>
    <message>
        <source>Shift+J</source>
        <translation>Shift+J</translation>
    </message>
    <message>
        <source>한국어</source>
        <translation>한국어</translation>
    </message>
    <message>
        <source>Shift+K</source>
        <translation>Shift+K</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>시작</translation>
    </message>
    <message>
        <source>Start task</source>
        <translation>작업 시작</translation>
    </message>
    <message>
        <source>F9</source>
        <translation>F9</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>중지</translation>
    </message>
    <message>
        <source>Stop task</source>
        <translation>작업 중지</translation>
    </message>
    <message>
        <source>F10</source>
        <translation>F10</translation>
    </message>
    <message>
        <source>Delete Task Only</source>
        <translation>작업만 삭제</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Delete task</source>
        <translation>작업 삭제</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>홈</translation>
    </message>
    <message>
        <source>HTTP/FTP Download</source>
        <translation>HTTP/FTP 다운로드</translation>
    </message>
    <message>
        <source>Ctrl+H</source>
        <translation>Ctrl+H</translation>
    </message>
    <message>
        <source>Create New Torrent</source>
        <translation>새 토렌트 만들기</translation>
    </message>
    <message>
        <source>Create Torrent</source>
        <translation>토렌트 만들기</translation>
    </message>
    <message>
        <source>Ctrl+T</source>
        <translation>Ctrl+T</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>전체 화면</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>업데이트 확인</translation>
    </message>
    <message>
        <source>Convert Audio/Video</source>
        <translation>오디오/비디오 변환</translation>
    </message>
    <message>
        <source>Capture Audio/Video</source>
        <translation>오디오/비디오 캡처</translation>
    </message>
    <message>
        <source>Play MP4/FLV Video</source>
        <translation>MP4/FLV 동영상 재생</translation>
    </message>
    <message>
        <source>Open Torrent File</source>
        <translation>토렌트 파일 열기</translation>
    </message>
    <message>
        <source>Open Torrent URL</source>
        <translation>토렌트 URL 열기</translation>
    </message>
    <message>
        <source>Ctrl+U</source>
        <translation>Ctrl+U</translation>
    </message>
    <message>
        <source>Open Magnet Link</source>
        <translation>마그넷 링크 열기</translation>
    </message>
    <message>
        <source>Ctrl+M</source>
        <translation>Ctrl+M</translation>
    </message>
    <message>
        <source>Download Folder</source>
        <translation>다운로드 폴더</translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation>Ctrl+Z</translation>
    </message>
    <message>
        <source>Move Up Queue</source>
        <translation>대기열에서 위로</translation>
    </message>
    <message>
        <source>Move Down Queue</source>
        <translation>대기열에서 아래로</translation>
    </message>
    <message>
        <source>Search BT Resources</source>
        <translation>BT 자원 검색</translation>
    </message>
    <message>
        <source>Search Web Videos</source>
        <translation>웹 동영상 검색</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>일시 정지</translation>
    </message>
    <message>
        <source>Verify File Integrity</source>
        <translation>파일 무결성 검사</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>속성</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>파일 열기</translation>
    </message>
    <message>
        <source>Open Containing Folder</source>
        <translation>포함 폴더 열기</translation>
    </message>
    <message>
        <source>Increase Priority</source>
        <translation>우선순위 높이기</translation>
    </message>
    <message>
        <source>Decrease Priority</source>
        <translation>우선순위 낮추기</translation>
    </message>
    <message>
        <source>Look Up for Location</source>
        <translation>위치 조회</translation>
    </message>
    <message>
        <source>Block Peer</source>
        <translation>피어 차단</translation>
    </message>
    <message>
        <source>IP Filter</source>
        <translation>IP 필터</translation>
    </message>
    <message>
        <source>Recheck Files</source>
        <translation>파일 다시 검사</translation>
    </message>
    <message>
        <source>Reannounce Tracker</source>
        <translation>트래커에 다시 알림</translation>
    </message>
    <message>
        <source>Move to Top</source>
        <translation>맨 위로 이동</translation>
    </message>
    <message>
        <source>Move to Bottom</source>
        <translation>맨 아래로 이동</translation>
    </message>
    <message>
        <source>Delete Task and Files</source>
        <translation>작업과 파일 삭제</translation>
    </message>
    <message>
        <source>Ctrl+D</source>
        <translation>Ctrl+D</translation>
    </message>
    <message>
        <source>Web Image Download</source>
        <translation>웹 이미지 다운로드</translation>
    </message>
    <message>
        <source>Show Floating Window</source>
        <translation>플로팅 창 표시</translation>
    </message>
    <message>
        <source>Run at System Startup</source>
        <translation>시스템 시작 시 실행</translation>
    </message>
    <message>
        <source>Monitor Clipboard</source>
        <translation>클립보드 감시</translation>
    </message>
    <message>
        <source>Tell a Friend</source>
        <translation>친구에게 알리기</translation>
    </message>
    <message>
        <source>Link to Us</source>
        <translation>링크하기</translation>
    </message>
    <message>
        <source>FAQs</source>
        <translation>자주 묻는 질문</translation>
    </message>
    <message>
        <source>Show Dorvu</source>
        <translation>Dorvu 보이기</translation>
    </message>
    <message>
        <source>Start All Tasks</source>
        <translation>모든 작업 시작</translation>
    </message>
    <message>
        <source>Pause All Tasks</source>
        <translation>모든 작업 일시 정지</translation>
    </message>
    <message>
        <source>Stop All Tasks</source>
        <translation>모든 작업 중지</translation>
    </message>
    <message>
        <source>Low Bandwidth</source>
        <translation>낮은 대역폭</translation>
    </message>
    <message>
        <source>Medium Bandwidth</source>
        <translation>중간 대역폭</translation>
    </message>
    <message>
        <source>High Bandwidth</source>
        <translation>높은 대역폭</translation>
    </message>
    <message>
        <source>Auto Mode</source>
        <translation>자동 모드</translation>
    </message>
    <message>
        <source>Schedule Task</source>
        <translation>작업 예약</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>Alt+S</source>
        <translation>Alt+S</translation>
    </message>
    <message>
        <source>Show/Hide Dorvu</source>
        <translation>Dorvu 보이기/숨기기</translation>
    </message>
    <message>
        <source>My Recent Documents</source>
        <translation>최근 문서</translation>
    </message>
    <message>
        <source>My Documents</source>
        <translation>내 문서</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>바탕 화면</translation>
    </message>
    <message>
        <source>/</source>
        <translation>/</translation>
    </message>
    <message>
        <source>User Home Folder</source>
        <translation>사용자 홈 폴더</translation>
    </message>
    <message>
        <source>Prompt on Task Completion</source>
        <translation>작업 완료 시 알림</translation>
    </message>
    <message>
        <source>Export Torrent</source>
        <translation>토렌트 내보내기</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>F11</source>
        <translation>F11</translation>
    </message>
    <message>
        <source>Report Bugs</source>
        <translation>버그 신고</translation>
    </message>
    <message>
        <source>Search Page</source>
        <translation>검색 페이지</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>Unblock All IP</source>
        <translation>모든 IP 차단 해제</translation>
    </message>
    <message>
        <source>Preview Media File</source>
        <translation>미디어 파일 미리 보기</translation>
    </message>
    <message>
        <source>Русский</source>
        <translation>Русский</translation>
    </message>
    <message>
        <source>Shift+R</source>
        <translation>Shift+R</translation>
    </message>
    <message>
        <source>العربية</source>
        <translation>العربية</translation>
    </message>
    <message>
        <source>Shift+A</source>
        <translation>Shift+A</translation>
    </message>
    <message>
        <source>More Searches...</source>
        <translation>더 검색...</translation>
    </message>
    <message>
        <source>Add Tracker</source>
        <translation>트래커 추가</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>Reset All</source>
        <translation>모두 초기화</translation>
    </message>
    <message>
        <source>Video Download</source>
        <translation>동영상 다운로드</translation>
    </message>
    <message>
        <source>Alt+V</source>
        <translation>Alt+V</translation>
    </message>
    <message>
        <source>Convert to MP4</source>
        <translation>MP4로 변환</translation>
    </message>
    <message>
        <source>Convert to MP3</source>
        <translation>MP3로 변환</translation>
    </message>
    <message>
        <source>Convert to iPhone/iPod Video</source>
        <translation>iPhone/iPod 동영상으로 변환</translation>
    </message>
    <message>
        <source>Abort Conversion</source>
        <translation>변환 중단</translation>
    </message>
    <message>
        <source>Remove Nonexistent Tasks</source>
        <translation>없는 작업 제거</translation>
    </message>
    <message>
        <source>Search Music</source>
        <translation>음악 검색</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>열기</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>폴더 열기</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>추가...</translation>
    </message>
    <message>
        <source>Add Category</source>
        <translation>분류 추가</translation>
    </message>
    <message>
        <source>Nederlands</source>
        <translation>Nederlands</translation>
    </message>
    <message>
        <source>Shift+D</source>
        <translation>Shift+D</translation>
    </message>
    <message>
        <source>italiano</source>
        <translation>italiano</translation>
    </message>
    <message>
        <source>Shift+I</source>
        <translation>Shift+I</translation>
    </message>
    <message>
        <source>danske</source>
        <translation>danske</translation>
    </message>
    <message>
        <source>Ctrl+Shift+D</source>
        <translation>Ctrl+Shift+D</translation>
    </message>
    <message>
        <source>suomalainen</source>
        <translation>suomalainen</translation>
    </message>
    <message>
        <source>Ctrl+Shift+F</source>
        <translation>Ctrl+Shift+F</translation>
    </message>
    <message>
        <source>norske</source>
        <translation>norske</translation>
    </message>
    <message>
        <source>Shift+N</source>
        <translation>Shift+N</translation>
    </message>
    <message>
        <source>svenska</source>
        <translation>svenska</translation>
    </message>
    <message>
        <source>Ctrl+Shift+S</source>
        <translation>Ctrl+Shift+S</translation>
    </message>
    <message>
        <source>ελληνικά</source>
        <translation>ελληνικά</translation>
    </message>
    <message>
        <source>Ctrl+Shift+G</source>
        <translation>Ctrl+Shift+G</translation>
    </message>
    <message>
        <source>polski</source>
        <translation>polski</translation>
    </message>
    <message>
        <source>Ctrl+Shift+P</source>
        <translation>Ctrl+Shift+P</translation>
    </message>
    <message>
        <source>Türk</source>
        <translation>Türk</translation>
    </message>
    <message>
        <source>Shift+T</source>
        <translation>Shift+T</translation>
    </message>
    <message>
        <source>ไทย</source>
        <translation>ไทย</translation>
    </message>
    <message>
        <source>Ctrl+Shift+T</source>
        <translation>Ctrl+Shift+T</translation>
    </message>
    <message>
        <source>Український</source>
        <translation>Український</translation>
    </message>
    <message>
        <source>Shift+U</source>
        <translation>Shift+U</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>붙여넣기</translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>Resources</source>
        <translation>자원</translation>
    </message>
    <message>
        <source>Download Web Images</source>
        <translation>웹 이미지 다운로드</translation>
    </message>
    <message>
        <source>Download Video</source>
        <translation>동영상 다운로드</translation>
    </message>
    <message>
        <source>New Task</source>
        <translation>새 작업</translation>
    </message>
    <message>
        <source>Delete Task</source>
        <translation>작업 삭제</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>폴더</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>준비</translation>
    </message>
    <message>
        <source>Stream Encryption Mode</source>
        <translation>스트림 암호화 모드</translation>
    </message>
    <message>
        <source>Cancel Scheduled Task</source>
        <translation>예약 작업 취소</translation>
    </message>
    <message>
        <source>Task Scheduled</source>
        <translation>작업 예약됨</translation>
    </message>
    <message>
        <source>Turn off computer after download finish</source>
        <translation>다운로드 완료 후 컴퓨터 끄기</translation>
    </message>
    <message>
        <source>Turn off computer</source>
        <translation>컴퓨터 끄기</translation>
    </message>
    <message>
        <source>Log off</source>
        <translation>로그오프</translation>
    </message>
    <message>
        <source>Start all tasks</source>
        <translation>모든 작업 시작</translation>
    </message>
    <message>
        <source>Pause all tasks</source>
        <translation>모든 작업 일시 정지</translation>
    </message>
    <message>
        <source>Stop all tasks</source>
        <translation>모든 작업 중지</translation>
    </message>
    <message>
        <source>Pravel NOT found on your machine. Do you want to download and install it?</source>
        <translation>Pravel을 찾을 수 없습니다. 다운로드하여 설치하시겠습니까?</translation>
    </message>
    <message>
        <source>Reset all settings</source>
        <translation>모든 설정 초기화</translation>
    </message>
    <message>
        <source>Are you sure to reset all Dorvu settings?
Press [Yes] to continue or [No] to cancel.</source>
        <translation>Dorvu의 모든 설정을 초기화하시겠습니까?
계속하려면 [예], 취소하려면 [아니요]를 누르십시오.</translation>
    </message>
    <message>
        <source>Convert Audio/Video (Express)</source>
        <translation>오디오/비디오 변환(빠른)</translation>
    </message>
    <message>
        <source>Advanced...</source>
        <translation>고급...</translation>
    </message>
    <message>
        <source>This task is corrupted. Torrent cannot be exported.</source>
        <translation>이 작업이 손상되어 토렌트를 내보낼 수 없습니다.</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>다른 이름으로 저장</translation>
    </message>
    <message>
        <source>Torrent (*.torrent);;All Files (*)</source>
        <translation>토렌트 (*.torrent);;모든 파일 (*)</translation>
    </message>
    <message>
        <source>Add Tracker URL</source>
        <translation>트래커 URL 추가</translation>
    </message>
    <message>
        <source>Tracker URL</source>
        <translation>트래커 URL</translation>
    </message>
    <message>
        <source>Open Torrent file</source>
        <translation>토렌트 파일 열기</translation>
    </message>
    <message>
        <source>Hide Dorvu</source>
        <translation>Dorvu 숨기기</translation>
    </message>
    <message>
        <source>Update Notification</source>
        <translation>업데이트 알림</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>실패</translation>
    </message>
    <message>
        <source>The file to convert is missing.</source>
        <translation>변환할 파일이 없습니다.</translation>
    </message>
    <message>
        <source>The folder cannot be written to.</source>
        <translation>폴더에 쓸 수 없습니다.</translation>
    </message>
    <message>
        <source>Conversion failed</source>
        <translation>변환 실패</translation>
    </message>
    <message>
        <source>The encoder could not be started.</source>
        <translation>인코더를 시작할 수 없습니다.</translation>
    </message>
    <message>
        <source>The encoder was ended before it finished.</source>
        <translation>인코더가 끝나기 전에 종료되었습니다.</translation>
    </message>
    <message>
        <source>The encoder ended with code %1.</source>
        <translation>인코더가 코드 %1(으)로 종료되었습니다.</translation>
    </message>
    <message>
        <source>The encoder wrote nothing.</source>
        <translation>인코더가 아무것도 쓰지 않았습니다.</translation>
    </message>
    <message>
        <source>The converted file could not be named.</source>
        <translation>변환된 파일의 이름을 정할 수 없습니다.</translation>
    </message>
    <message>
        <source>Conversion aborted</source>
        <translation>변환 중단됨</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>오디오</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>비디오</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>소프트웨어</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>압축 파일</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>문서</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>그림</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>게임</translation>
    </message>
    <message>
        <source>Web</source>
        <translation>웹</translation>
    </message>
    <message>
        <source>New category</source>
        <translation>새 분류</translation>
    </message>
    <message>
        <source>Bookmark a website</source>
        <translation>웹 사이트 즐겨찾기</translation>
    </message>
    <message>
        <source>Website URL</source>
        <translation>웹 사이트 URL</translation>
    </message>
    <message>
        <source>It is an incorrect URL. Please try another one.</source>
        <translation>잘못된 URL입니다. 다른 URL을 시도하십시오.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Website name</source>
        <translation>웹 사이트 이름</translation>
    </message>
    <message>
        <source>Add files to library</source>
        <translation>라이브러리에 파일 추가</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>모든 파일 (*)</translation>
    </message>
    <message>
        <source>Are you sure to delete this category?</source>
        <translation>이 분류를 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>The folder of this task cannot be found. Connect the disk that holds it, then start the task again.</source>
        <translation>이 작업의 폴더를 찾을 수 없습니다. 해당 디스크를 연결한 뒤 작업을 다시 시작하십시오.</translation>
    </message>
    <message>
        <source>Delete both task and files? Press OK to confirm.</source>
        <translation>작업과 파일을 모두 삭제하시겠습니까? 확인을 눌러 확정하십시오.</translation>
    </message>
    <message>
        <source>A task with the same path already exists. This task cannot be added.</source>
        <translation>같은 경로의 작업이 이미 있어 이 작업을 추가할 수 없습니다.</translation>
    </message>
    <message>
        <source>The same Torrent already exists. Please choose another one.</source>
        <translation>같은 토렌트가 이미 있습니다. 다른 것을 선택하십시오.</translation>
    </message>
    <message>
        <source>It is an invalid Torrent link. Please try another one.</source>
        <translation>잘못된 토렌트 링크입니다. 다른 것을 시도하십시오.</translation>
    </message>
    <message>
        <source>Invalid Magnet Link. Please try another one.</source>
        <translation>잘못된 마그넷 링크입니다. 다른 것을 시도하십시오.</translation>
    </message>
    <message>
        <source>This is an invalid Info Hash. Please try another one.</source>
        <translation>잘못된 정보 해시입니다. 다른 것을 시도하십시오.</translation>
    </message>
    <message>
        <source>It is NOT a valid Torrent file. Please choose another one.</source>
        <translation>올바른 토렌트 파일이 아닙니다. 다른 파일을 선택하십시오.</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>불러오는 중</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>일시 정지</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>중지됨</translation>
    </message>
    <message>
        <source>Seeding</source>
        <translation>시딩 중</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>검사 중</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>변환 중</translation>
    </message>
    <message>
        <source>Not exist</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>No virus-scan program is set.</source>
        <translation>바이러스 검사 프로그램이 설정되지 않았습니다.</translation>
    </message>
    <message>
        <source>The virus-scan program %1 could not be started.</source>
        <translation>바이러스 검사 프로그램 %1을(를) 시작할 수 없습니다.</translation>
    </message>
    <message>
        <source>Failure Reason:</source>
        <translation>실패 원인:</translation>
    </message>
    <message>
        <source>These files are still being seeded and were not converted:
%1

A torrent&apos;s file can be converted once seeding has ended; seeding ends at the share ratio or seeding time set in the settings.</source>
        <translation>다음 파일은 아직 시드 중이라 변환되지 않았습니다:
%1

토렌트 파일은 시드가 끝난 후 변환할 수 있습니다. 시드는 설정에서 지정한 공유 비율 또는 시드 시간에 도달하면 끝납니다.</translation>
    </message>
</context>
<context>
    <name>QMessageBox</name>
    <message>
        <source>&lt;h3&gt;Dorvu %1&lt;/h3&gt;</source>
        <translation>&lt;h3&gt;Dorvu %1&lt;/h3&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Dorvu is a multifunctional program to download and share files over HTTP, FTP and BitTorrent.&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;Dorvu는 HTTP, FTP, BitTorrent로 파일을 다운로드하고 공유하는 다기능 프로그램입니다.&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>WebView</name>
    <message>
        <source>Print Document</source>
        <translation>문서 인쇄</translation>
    </message>
</context>
</TS>
