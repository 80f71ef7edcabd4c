<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>EkBtPeerTable</name>
    <message>
        <source>Queued</source>
        <translation>В очереди</translation>
    </message>
    <message>
        <source>Seeding</source>
        <translation>Раздача</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Подключение...</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Загрузка...</translation>
    </message>
    <message>
        <source>Peer interested in your file</source>
        <translation>Пиру нужен ваш файл</translation>
    </message>
    <message>
        <source>You interested in peer&apos;s file</source>
        <translation>Вам нужен файл пира</translation>
    </message>
    <message>
        <source>Protocol handshake</source>
        <translation>Рукопожатие протокола</translation>
    </message>
    <message>
        <source>Outward connection</source>
        <translation>Исходящее соединение</translation>
    </message>
    <message>
        <source>Peer in upload mode</source>
        <translation>Пир в режиме отдачи</translation>
    </message>
    <message>
        <source>Queuing</source>
        <translation>Ожидание</translation>
    </message>
    <message>
        <source> [Encrypted]</source>
        <translation> [Шифровано]</translation>
    </message>
    <message>
        <source>Tracker</source>
        <translation>Трекер</translation>
    </message>
    <message>
        <source>DHT network</source>
        <translation>Сеть DHT</translation>
    </message>
    <message>
        <source>Peer exchange</source>
        <translation>Обмен пирами</translation>
    </message>
    <message>
        <source>Local network</source>
        <translation>Локальная сеть</translation>
    </message>
    <message>
        <source>Cache</source>
        <translation>Кэш</translation>
    </message>
    <message>
        <source>BT Client</source>
        <translation>BT-клиент</translation>
    </message>
    <message>
        <source>Web Seed</source>
        <translation>Веб-сид</translation>
    </message>
</context>
<context>
    <name>EkBtTaskPane</name>
    <message>
        <source>Unlimited</source>
        <translation>Без ограничений</translation>
    </message>
    <message>
        <source>Total %1 Files - %2 Pages</source>
        <translation>Всего файлов: %1 - страниц: %2</translation>
    </message>
    <message>
        <source>Super seeding is recommended only for initial seeder. Are you sure to continue?</source>
        <translation>Суперсид рекомендуется только первому сидеру. Продолжить?</translation>
    </message>
    <message>
        <source>Queued</source>
        <translation>В очереди</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>Проверка</translation>
    </message>
    <message>
        <source>Retrieving</source>
        <translation>Получение</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Загружается</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Завершено</translation>
    </message>
    <message>
        <source>Seeding</source>
        <translation>Раздача</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Остановлено</translation>
    </message>
    <message>
        <source>True</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>False</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Are you sure to block this peer?</source>
        <translation>Заблокировать этого пира?</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Обычный</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Средний</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Высокий</translation>
    </message>
    <message>
        <source>Higher</source>
        <translation>Выше</translation>
    </message>
    <message>
        <source>Highest</source>
        <translation>Наивысший</translation>
    </message>
    <message>
        <source>Ignored</source>
        <translation>Пропущен</translation>
    </message>
</context>
<context>
    <name>EkBtTorrent</name>
    <message>
        <source>The torrent file of this task is missing: %1</source>
        <translation>Торрент-файл задачи отсутствует: %1</translation>
    </message>
    <message>
        <source>The torrent file of this task cannot be read: %1</source>
        <translation>Торрент-файл задачи не читается: %1</translation>
    </message>
    <message>
        <source>The torrent file of this task is damaged (%1): %2</source>
        <translation>Торрент-файл задачи повреждён (%1): %2</translation>
    </message>
    <message>
        <source>The torrent file of this task holds no files: %1</source>
        <translation>Торрент-файл задачи не содержит файлов: %1</translation>
    </message>
    <message>
        <source>A file of this torrent would be saved outside its folder: %1</source>
        <translation>Файл торрента оказался бы вне своей папки: %1</translation>
    </message>
    <message>
        <source>Invalid Magnet Link</source>
        <translation>Неверная magnet-ссылка</translation>
    </message>
    <message>
        <source>This magnet link names a file by its SHA-1 hash (urn:sha1), not a torrent: it cannot be downloaded with BitTorrent.</source>
        <translation>Эта magnet-ссылка указывает файл по SHA-1 (urn:sha1), а не торрент: её нельзя загрузить через BitTorrent.</translation>
    </message>
    <message>
        <source>The magnet link has no BitTorrent info hash (xt=urn:btih:...).</source>
        <translation>В magnet-ссылке нет хеша BitTorrent (xt=urn:btih:...).</translation>
    </message>
    <message>
        <source>Invalid Info Hash</source>
        <translation>Неверный хеш</translation>
    </message>
</context>
<context>
    <name>EkCompletionPopup</name>
    <message>
        <source>This is an executable file.
Please scan it before opening.</source>
        <translation>Это исполняемый файл.
Проверьте его перед открытием.</translation>
    </message>
</context>
<context>
    <name>EkCompletionPopupClass</name>
    <message>
        <source>Open Folder</source>
        <translation>Открыть папку</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
</context>
<context>
    <name>EkConfigDialog</name>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Сеть</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Прокси</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Безопасность</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>Содержимое</translation>
    </message>
    <message>
        <source>Virus Scan</source>
        <translation>Антивирус</translation>
    </message>
    <message>
        <source>Disk Cache</source>
        <translation>Дисковый кэш</translation>
    </message>
    <message>
        <source>background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:1, y2:0, stop:0 rgba(29, 91, 118, 255), stop:1 rgba(255, 255, 255, 255));</source>
        <translation>background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:1, y2:0, stop:0 rgba(29, 91, 118, 255), stop:1 rgba(255, 255, 255, 255));</translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation>Общие настройки</translation>
    </message>
    <message>
        <source>Basic Settings</source>
        <translation>Основные</translation>
    </message>
    <message>
        <source>Start Dorvu automatically on system startup</source>
        <translation>Запускать Dorvu при старте системы</translation>
    </message>
    <message>
        <source>Minimize to system tray icon by clicking close button</source>
        <translation>Сворачивать в трей при закрытии</translation>
    </message>
    <message>
        <source>Prompt on completion of a task</source>
        <translation>Сообщать о завершении задачи</translation>
    </message>
    <message>
        <source>Check update automatically each time on Dorvu startup</source>
        <translation>Проверять обновления при запуске Dorvu</translation>
    </message>
    <message>
        <source>Speed panel bandwidth display limit:</source>
        <translation>Предел шкалы скорости:</translation>
    </message>
    <message>
        <source>KB/s</source>
        <translation>КБ/с</translation>
    </message>
    <message>
        <source>Show floating window</source>
        <translation>Плавающее окно</translation>
    </message>
    <message>
        <source>Download Settings</source>
        <translation>Загрузки</translation>
    </message>
    <message>
        <source>Downloaded to:</source>
        <translation>Сохранять в:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Enable monitoring clipboard URL file types</source>
        <translation>Следить за URL в буфере обмена</translation>
    </message>
    <message>
        <source>File types to monitor:</source>
        <translation>Типы файлов:</translation>
    </message>
    <message>
        <source>Maximum number of splits for HTTP/FTP task</source>
        <translation>Макс. частей для задачи HTTP/FTP</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Авто</translation>
    </message>
    <message>
        <source>Customized</source>
        <translation>Вручную</translation>
    </message>
    <message>
        <source>Maximum failure retry times:</source>
        <translation>Макс. число повторов:</translation>
    </message>
    <message>
        <source>Network Settings</source>
        <translation>Настройки сети</translation>
    </message>
    <message>
        <source>Listening Port Range and Port Forwarding</source>
        <translation>Диапазон портов и проброс</translation>
    </message>
    <message>
        <source>Listening port -</source>
        <translation>Порт -</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>С:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>По:</translation>
    </message>
    <message>
        <source>Random ports</source>
        <translation>Случайные порты</translation>
    </message>
    <message>
        <source>Enable UPnP port mapping</source>
        <translation>Проброс портов UPnP</translation>
    </message>
    <message>
        <source>Enable NAT-PMP port mapping</source>
        <translation>Проброс портов NAT-PMP</translation>
    </message>
    <message>
        <source>Connection and Bandwidth</source>
        <translation>Соединения и скорость</translation>
    </message>
    <message>
        <source>Maximum number of connections:</source>
        <translation>Макс. соединений:</translation>
    </message>
    <message>
        <source>∞ </source>
        <translation>∞ </translation>
    </message>
    <message>
        <source>Half-open TCP connection limit</source>
        <translation>Лимит полуоткрытых TCP-соединений</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>Bandwidth limit</source>
        <translation>Ограничение скорости</translation>
    </message>
    <message>
        <source>Upload:</source>
        <translation>Отдача:</translation>
    </message>
    <message>
        <source>Download:</source>
        <translation>Загрузка:</translation>
    </message>
    <message>
        <source>Sharing and Seeding</source>
        <translation>Раздача</translation>
    </message>
    <message>
        <source>Share ratio (Upload/Download):</source>
        <translation>Рейтинг (отдача/загрузка):</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Maximum seeding time:</source>
        <translation>Макс. время раздачи:</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>мин</translation>
    </message>
    <message>
        <source>Resource Discovery Strategies</source>
        <translation>Поиск источников</translation>
    </message>
    <message>
        <source>DHT Networks</source>
        <translation>Сети DHT</translation>
    </message>
    <message>
        <source>LSD (Local Service Discovery)</source>
        <translation>LSD (локальный поиск)</translation>
    </message>
    <message>
        <source>Dorvu Network</source>
        <translation>Сеть Dorvu</translation>
    </message>
    <message>
        <source>Proxy Settings</source>
        <translation>Настройки прокси</translation>
    </message>
    <message>
        <source>List of open proxy servers</source>
        <translation>Список открытых прокси</translation>
    </message>
    <message>
        <source>Host:</source>
        <translation>Хост:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Порт:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Тип:</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Load system proxy settings</source>
        <translation>Системный прокси</translation>
    </message>
    <message>
        <source>Proxy - Searching Resources</source>
        <translation>Прокси - поиск</translation>
    </message>
    <message>
        <source>Non Proxy</source>
        <translation>Без прокси</translation>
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
        <translation>Пользователь:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Пароль:</translation>
    </message>
    <message>
        <source>Load settings from proxy server list</source>
        <translation>Взять из списка прокси</translation>
    </message>
    <message>
        <source>Proxy - HTTP/FTP Downloads</source>
        <translation>Прокси - HTTP/FTP</translation>
    </message>
    <message>
        <source>Proxy - P2P Downloads</source>
        <translation>Прокси - P2P</translation>
    </message>
    <message>
        <source>Security Settings</source>
        <translation>Настройки безопасности</translation>
    </message>
    <message>
        <source>Encrypt incoming and outgoing data streams</source>
        <translation>Шифровать входящие и исходящие данные</translation>
    </message>
    <message>
        <source>Block the following ranges of IP addresses</source>
        <translation>Блокировать диапазоны IP-адресов</translation>
    </message>
    <message>
        <source>From</source>
        <translation>С</translation>
    </message>
    <message>
        <source>To</source>
        <translation>По</translation>
    </message>
    <message>
        <source>255.255.255.255</source>
        <translation>255.255.255.255</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Content Lock Settings</source>
        <translation>Блокировка содержимого</translation>
    </message>
    <message>
        <source>color: rgb(0, 170, 0);</source>
        <translation>color: rgb(0, 170, 0);</translation>
    </message>
    <message>
        <source>Content locking allows you to filter specified search keywords and lock some content under parental control.</source>
        <translation>Блокировка фильтрует заданные слова поиска и закрывает содержимое (родительский контроль).</translation>
    </message>
    <message>
        <source>Please enter password to unlock</source>
        <translation>Введите пароль для разблокировки</translation>
    </message>
    <message>
        <source>color: rgb(255, 0, 0);</source>
        <translation>color: rgb(255, 0, 0);</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Разблокировать</translation>
    </message>
    <message>
        <source>Please enter your password twice to lock</source>
        <translation>Введите пароль дважды для блокировки</translation>
    </message>
    <message>
        <source>Keywords:</source>
        <translation>Слова:</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Заблокировать</translation>
    </message>
    <message>
        <source>Unlocked time:</source>
        <translation>Разблокировано:</translation>
    </message>
    <message>
        <source>14:32:14 11-07-2009</source>
        <translation>14:32:14 11-07-2009</translation>
    </message>
    <message>
        <source>Virus Scan Settings</source>
        <translation>Настройки антивируса</translation>
    </message>
    <message>
        <source>Scan downloaded files by the following Anti-Virus program</source>
        <translation>Проверять загрузки этим антивирусом</translation>
    </message>
    <message>
        <source>Program path:</source>
        <translation>Программа:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Обзор...</translation>
    </message>
    <message>
        <source>Program arguments:</source>
        <translation>Аргументы:</translation>
    </message>
    <message>
        <source>Disk Cache Settings</source>
        <translation>Настройки дискового кэша</translation>
    </message>
    <message>
        <source>Auto-managed by Dorvu</source>
        <translation>Управляется Dorvu</translation>
    </message>
    <message>
        <source>Customized settings</source>
        <translation>Вручную</translation>
    </message>
    <message>
        <source>Cache size:</source>
        <translation>Размер кэша:</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>МБ</translation>
    </message>
    <message>
        <source>Cache timeout:</source>
        <translation>Срок кэша:</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>с</translation>
    </message>
    <message>
        <source>Reset All</source>
        <translation>Сбросить всё</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>Are you sure to reset all settings? Press OK to confirm.</source>
        <translation>Сбросить все настройки? Нажмите ОК для подтверждения.</translation>
    </message>
    <message>
        <source>Please enter two IPv4 addresses, the first not above the second.</source>
        <translation>Введите два адреса IPv4, первый не больше второго.</translation>
    </message>
    <message>
        <source>The settings could not be saved in %1.</source>
        <translation>Не удалось сохранить настройки в %1.</translation>
    </message>
    <message>
        <source>Content is locked. Last modification time:</source>
        <translation>Содержимое заблокировано. Изменено:</translation>
    </message>
    <message>
        <source>Content NOT locked. Last modification time:</source>
        <translation>Содержимое НЕ заблокировано. Изменено:</translation>
    </message>
    <message>
        <source>Please enter your password twice.</source>
        <translation>Введите пароль дважды.</translation>
    </message>
    <message>
        <source>The two passwords do not match.</source>
        <translation>Пароли не совпадают.</translation>
    </message>
    <message>
        <source>Please enter a password containing minimum 6 characters or numbers.</source>
        <translation>Пароль должен содержать не менее 6 букв или цифр.</translation>
    </message>
    <message>
        <source>Passwords do not match.</source>
        <translation>Пароли не совпадают.</translation>
    </message>
    <message>
        <source>The start-up entry %1 could not be written.</source>
        <translation>Не удалось записать элемент автозапуска %1.</translation>
    </message>
    <message>
        <source>The start-up entry %1 could not be removed.</source>
        <translation>Не удалось удалить элемент автозапуска %1.</translation>
    </message>
    <message>
        <source>Choose save path</source>
        <translation>Выбрать папку</translation>
    </message>
    <message>
        <source>The proxy password of &quot;%1&quot; could not be protected and was not saved.</source>
        <translation>Пароль прокси «%1» не удалось защитить, он не сохранён.</translation>
    </message>
    <message>
        <source>Choose Anti-virus scanning program</source>
        <translation>Выбрать антивирус</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Все файлы (*)</translation>
    </message>
</context>
<context>
    <name>EkCreateTorrentPage</name>
    <message>
        <source>Add File:</source>
        <translation>Файл:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Total Size:</source>
        <translation>Общий размер:</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Авто</translation>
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
        <translation>Путь торрента:</translation>
    </message>
    <message>
        <source>Trackers:</source>
        <translation>Трекеры:</translation>
    </message>
    <message>
        <source>Use Default Trackers</source>
        <translation>Трекеры по умолчанию</translation>
    </message>
    <message>
        <source>Publisher:</source>
        <translation>Издатель:</translation>
    </message>
    <message>
        <source>Publisher URL:</source>
        <translation>URL издателя:</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Комментарий:</translation>
    </message>
    <message>
        <source>Add DHT Nodes</source>
        <translation>Добавить узлы DHT</translation>
    </message>
    <message>
        <source>Add Web Seeds</source>
        <translation>Добавить веб-сиды</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Создать</translation>
    </message>
    <message>
        <source>For more downloads, visit %1</source>
        <translation>Больше загрузок на %1</translation>
    </message>
    <message>
        <source>Add Folder:</source>
        <translation>Папка:</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Сохранить как</translation>
    </message>
    <message>
        <source>Torrent (*.torrent);;All Files (*)</source>
        <translation>Торрент (*.torrent);;Все файлы (*)</translation>
    </message>
    <message>
        <source>Add a file to Torrent</source>
        <translation>Добавить файл в торрент</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Все файлы (*)</translation>
    </message>
    <message>
        <source>Add folder of files to Torrent</source>
        <translation>Добавить папку в торрент</translation>
    </message>
    <message>
        <source>Basic Settings</source>
        <translation>Основные</translation>
    </message>
    <message>
        <source>Add single file to Torrent</source>
        <translation>Добавить файл в торрент</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Обзор</translation>
    </message>
    <message>
        <source>Number of Pieces:</source>
        <translation>Число частей:</translation>
    </message>
    <message>
        <source>Length of Piece:</source>
        <translation>Размер части:</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>Дополнительные настройки</translation>
    </message>
    <message>
        <source>Set Torrent as Private</source>
        <translation>Частный торрент</translation>
    </message>
    <message>
        <source>Enable Super Seeding</source>
        <translation>Включить суперсид</translation>
    </message>
    <message>
        <source>&lt;&lt; Back</source>
        <translation>&lt;&lt; Назад</translation>
    </message>
    <message>
        <source>Next &gt;&gt;</source>
        <translation>Далее &gt;&gt;</translation>
    </message>
</context>
<context>
    <name>EkDvuBt</name>
    <message>
        <source>The BitTorrent session is not running.</source>
        <translation>Сеанс BitTorrent не запущен.</translation>
    </message>
    <message>
        <source>The save folder of this task is not valid: %1</source>
        <translation>Папка задачи недопустима: %1</translation>
    </message>
    <message>
        <source>Unknown BitTorrent source %1</source>
        <translation>Неизвестный источник BitTorrent %1</translation>
    </message>
    <message>
        <source>The save folder cannot be created: %1</source>
        <translation>Не удаётся создать папку: %1</translation>
    </message>
    <message>
        <source>The torrent cannot be added: %1</source>
        <translation>Не удаётся добавить торрент: %1</translation>
    </message>
    <message>
        <source>The torrent cannot be set up: %1</source>
        <translation>Не удаётся подготовить торрент: %1</translation>
    </message>
    <message>
        <source>The torrent has no metadata.</source>
        <translation>У торрента нет метаданных.</translation>
    </message>
    <message>
        <source>Find more downloads at %1</source>
        <translation>Больше загрузок на %1</translation>
    </message>
</context>
<context>
    <name>EkDvuHttpFtpDownloader</name>
    <message>
        <source>Not a valid FTP address.</source>
        <translation>Недопустимый адрес FTP.</translation>
    </message>
    <message>
        <source>The transfer could not be set up.</source>
        <translation>Не удалось подготовить передачу.</translation>
    </message>
    <message>
        <source>The server answered: %1 %2</source>
        <translation>Ответ сервера: %1 %2</translation>
    </message>
    <message>
        <source>Not a valid HTTP address: %1</source>
        <translation>Недопустимый адрес HTTP: %1</translation>
    </message>
    <message>
        <source>The server answered with status %1.</source>
        <translation>Сервер ответил с кодом состояния %1.</translation>
    </message>
    <message>
        <source>Cannot write to %1: %2</source>
        <translation>Не удаётся записать в %1: %2</translation>
    </message>
    <message>
        <source>The server ended the transfer early.</source>
        <translation>Сервер преждевременно завершил передачу.</translation>
    </message>
    <message>
        <source>the file is not open</source>
        <translation>файл не открыт</translation>
    </message>
</context>
<context>
    <name>EkExLineEdit</name>
    <message>
        <source>Search...</source>
        <translation>Поиск...</translation>
    </message>
</context>
<context>
    <name>EkInfoDialogClass</name>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>EkNewTaskDialog</name>
    <message>
        <source>New Task</source>
        <translation>Новая задача</translation>
    </message>
    <message>
        <source>Files in Torrent</source>
        <translation>Файлы торрента</translation>
    </message>
    <message>
        <source>Torrent Name:</source>
        <translation>Имя торрента:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Publisher:</source>
        <translation>Издатель:</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Torrent Creating Program:</source>
        <translation>Создан программой:</translation>
    </message>
    <message>
        <source>Creation Time:</source>
        <translation>Дата создания:</translation>
    </message>
    <message>
        <source>Original File Name</source>
        <translation>Исходное имя</translation>
    </message>
    <message>
        <source>Saved File Name</source>
        <translation>Имя при сохранении</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Выбрать все</translation>
    </message>
    <message>
        <source>File Save Path:</source>
        <translation>Сохранить в:</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Обзор</translation>
    </message>
    <message>
        <source>Basic Information</source>
        <translation>Основное</translation>
    </message>
    <message>
        <source>Number of Pieces:</source>
        <translation>Число частей:</translation>
    </message>
    <message>
        <source>Length of Piece:</source>
        <translation>Размер части:</translation>
    </message>
    <message>
        <source>Info Hash:</source>
        <translation>Хеш:</translation>
    </message>
    <message>
        <source>Magnet Link</source>
        <translation>Magnet-ссылка</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Комментарий</translation>
    </message>
    <message>
        <source>More Information</source>
        <translation>Подробнее</translation>
    </message>
    <message>
        <source>Trackers</source>
        <translation>Трекеры</translation>
    </message>
    <message>
        <source>Tracker Login</source>
        <translation>Вход на трекер</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Пользователь:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Пароль:</translation>
    </message>
    <message>
        <source>DHT Nodes</source>
        <translation>Узлы DHT</translation>
    </message>
    <message>
        <source>Web Seeds</source>
        <translation>Веб-сиды</translation>
    </message>
    <message>
        <source>Start Download</source>
        <translation>Начать загрузку</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>Referer:</source>
        <translation>Referer:</translation>
    </message>
    <message>
        <source>Save Path:</source>
        <translation>Сохранить в:</translation>
    </message>
    <message>
        <source>Rename:</source>
        <translation>Переименовать:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Описание:</translation>
    </message>
    <message>
        <source>Authentication</source>
        <translation>Авторизация</translation>
    </message>
    <message>
        <source>Mirror URLs</source>
        <translation>Зеркала</translation>
    </message>
    <message>
        <source>Proxy Settings</source>
        <translation>Настройки прокси</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Тип:</translation>
    </message>
    <message>
        <source>Non Proxy</source>
        <translation>Без прокси</translation>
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
        <translation>Хост:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Порт:</translation>
    </message>
    <message>
        <source>Choose save path</source>
        <translation>Выбрать папку</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Неизвестно</translation>
    </message>
    <message>
        <source>New BT Task</source>
        <translation>Новая BT-задача</translation>
    </message>
    <message>
        <source>%1/%2 File Size - %3 Free Disk Space</source>
        <translation>%1/%2 - свободно %3</translation>
    </message>
    <message>
        <source>File too large. Please check if it is a valid Torrent.</source>
        <translation>Файл слишком велик. Это точно торрент?</translation>
    </message>
    <message>
        <source>File is empty. Please check if it is a valid Torrent.</source>
        <translation>Файл пуст. Это точно торрент?</translation>
    </message>
    <message>
        <source>This is not a valid Torrent file. Please choose another one.</source>
        <translation>Это не торрент-файл. Выберите другой.</translation>
    </message>
    <message>
        <source>Error loading Torrent: %1</source>
        <translation>Ошибка загрузки торрента: %1</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>Н/Д</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>BT Task Properties</source>
        <translation>Свойства BT-задачи</translation>
    </message>
    <message>
        <source>New HTTP/FTP Task</source>
        <translation>Новая задача HTTP/FTP</translation>
    </message>
    <message>
        <source>The path you choose does not exist. Please choose another one.</source>
        <translation>Выбранный путь не существует. Выберите другой.</translation>
    </message>
    <message>
        <source>Failed to download Torrent. Please try another one.</source>
        <translation>Не удалось скачать торрент. Попробуйте другой.</translation>
    </message>
    <message>
        <source>This is an incorrect URL. Please check the validity of input URL.</source>
        <translation>Неверный URL. Проверьте адрес.</translation>
    </message>
    <message>
        <source>A file with the same name already exists. Please choose another save path or file name.</source>
        <translation>Файл с таким именем уже есть. Выберите другой путь или имя.</translation>
    </message>
    <message>
        <source>One or more mirror URLs are not valid.</source>
        <translation>Одно или несколько зеркал неверны.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>HTTP/FTP Task Properties</source>
        <translation>Свойства задачи HTTP/FTP</translation>
    </message>
    <message>
        <source>List of open proxy servers</source>
        <translation>Список открытых прокси</translation>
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
        <translation>ОК</translation>
    </message>
    <message>
        <source>Save Path:</source>
        <translation>Сохранить в:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Invalid Magnet Link or Info Hash</source>
        <translation>Неверная magnet-ссылка или хеш</translation>
    </message>
    <message>
        <source>Invalid Magnet Link</source>
        <translation>Неверная magnet-ссылка</translation>
    </message>
    <message>
        <source>Invalid Info Hash</source>
        <translation>Неверный хеш</translation>
    </message>
    <message>
        <source>The save folder cannot be created.</source>
        <translation>Не удаётся создать папку.</translation>
    </message>
    <message>
        <source>Download Torrent from URL</source>
        <translation>Скачать торрент по URL</translation>
    </message>
    <message>
        <source>Please enter the URL of a Torrent file:</source>
        <translation>Введите URL торрент-файла:</translation>
    </message>
    <message>
        <source>Download Files from Meta Data</source>
        <translation>Загрузка по метаданным</translation>
    </message>
    <message>
        <source>Please enter a Torrent Magnet Link or Info Hash:</source>
        <translation>Введите magnet-ссылку или хеш:</translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation>Подождите</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Загрузка...</translation>
    </message>
    <message>
        <source>Invalid URL</source>
        <translation>Неверный URL</translation>
    </message>
    <message>
        <source>Failed to open file</source>
        <translation>Не удалось открыть файл</translation>
    </message>
    <message>
        <source>Failed to download Torrent. Request failed.</source>
        <translation>Не удалось скачать торрент. Запрос не выполнен.</translation>
    </message>
    <message>
        <source>Choose save path</source>
        <translation>Выбрать папку</translation>
    </message>
</context>
<context>
    <name>EkPolicingThread</name>
    <message>
        <source>No running task</source>
        <translation>Нет активных задач</translation>
    </message>
    <message>
        <source>Total downloads - </source>
        <translation>Всего загрузок - </translation>
    </message>
    <message>
        <source>Download rate: </source>
        <translation>Загрузка: </translation>
    </message>
    <message>
        <source>Upload rate: </source>
        <translation>Отдача: </translation>
    </message>
    <message>
        <source>Unfinished download tasks: </source>
        <translation>Незавершённых задач: </translation>
    </message>
    <message>
        <source>Remaining time: </source>
        <translation>Осталось: </translation>
    </message>
    <message>
        <source>No update</source>
        <translation>Нет обновлений</translation>
    </message>
    <message>
        <source>Update available.</source>
        <translation>Доступно обновление.</translation>
    </message>
    <message>
        <source>Update cancelled</source>
        <translation>Обновление отменено</translation>
    </message>
    <message>
        <source>Update failed - cannot connect to server.</source>
        <translation>Ошибка обновления - нет связи с сервером.</translation>
    </message>
</context>
<context>
    <name>EkQuickUrlDownloader</name>
    <message>
        <source>Failed to open file</source>
        <translation>Не удалось открыть файл</translation>
    </message>
    <message>
        <source>Request failed</source>
        <translation>Запрос не выполнен</translation>
    </message>
</context>
<context>
    <name>EkScheduleTaskDialog</name>
    <message>
        <source>Schedule Task</source>
        <translation>Задача по расписанию</translation>
    </message>
    <message>
        <source>Turn off computer after download finish</source>
        <translation>Выключить компьютер после загрузки</translation>
    </message>
    <message>
        <source>Schedule a timed task</source>
        <translation>Запланировать задачу</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>ч</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>мин</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Turn off computer</source>
        <translation>Выключить компьютер</translation>
    </message>
    <message>
        <source>Log off</source>
        <translation>Выйти из системы</translation>
    </message>
    <message>
        <source>Start all downloads</source>
        <translation>Запустить все загрузки</translation>
    </message>
    <message>
        <source>Pause all downloads</source>
        <translation>Приостановить все загрузки</translation>
    </message>
    <message>
        <source>Stop all downloads</source>
        <translation>Остановить все загрузки</translation>
    </message>
    <message>
        <source>Task will be started after the time expires.
Current Time: </source>
        <translation>Задача начнётся по истечении времени.
Текущее время: </translation>
    </message>
</context>
<context>
    <name>EkTaskFiles</name>
    <message>
        <source>%1
This is a program or a launcher: opening it runs it. Please scan it before opening. Open it now?</source>
        <translation>%1
Это программа или ярлык запуска: открытие запустит её. Сначала проверьте её. Открыть сейчас?</translation>
    </message>
    <message>
        <source>This task is corrupted. Torrent cannot be exported.</source>
        <translation>Задача повреждена. Экспорт торрента невозможен.</translation>
    </message>
    <message>
        <source>The torrent could not be saved to %1: %2</source>
        <translation>Не удалось сохранить торрент в %1: %2</translation>
    </message>
</context>
<context>
    <name>EkTaskRecords</name>
    <message>
        <source>The torrent file cannot be copied into the program&apos;s data folder.</source>
        <translation>Не удаётся скопировать торрент в папку данных программы.</translation>
    </message>
    <message>
        <source>The task cannot be stored.</source>
        <translation>Не удаётся сохранить задачу.</translation>
    </message>
    <message>
        <source>It is NOT a valid Torrent file. Please choose another one.</source>
        <translation>Это НЕ торрент-файл. Выберите другой.</translation>
    </message>
    <message>
        <source>The save path of this task lies outside the chosen folder.</source>
        <translation>Путь задачи вне выбранной папки.</translation>
    </message>
</context>
<context>
    <name>EkToolbarSearch</name>
    <message>
        <source>Search...</source>
        <translation>Поиск...</translation>
    </message>
    <message>
        <source>No Search Records</source>
        <translation>Нет истории поиска</translation>
    </message>
    <message>
        <source>Clear Search History</source>
        <translation>Очистить историю поиска</translation>
    </message>
</context>
<context>
    <name>EkTorrentGenResultsDialog</name>
    <message>
        <source>New Torrent</source>
        <translation>Новый торрент</translation>
    </message>
    <message>
        <source>Torrent Generation Results</source>
        <translation>Результат создания торрента</translation>
    </message>
    <message>
        <source>Torrent Path:</source>
        <translation>Путь торрента:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Открыть папку</translation>
    </message>
    <message>
        <source>Info Hash:</source>
        <translation>Хеш:</translation>
    </message>
    <message>
        <source>Magnet Link:</source>
        <translation>Magnet-ссылка:</translation>
    </message>
    <message>
        <source>Start seeding automatically</source>
        <translation>Сразу начать раздачу</translation>
    </message>
    <message>
        <source>%p%</source>
        <translation>%p%</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>A torrent is being made already. Start the next one when it is done.</source>
        <translation>Торрент уже создаётся. Начните следующий после него.</translation>
    </message>
</context>
<context>
    <name>EkTorrentGenerator</name>
    <message>
        <source>The file or folder to make the torrent from does not exist: %1</source>
        <translation>Файл или папка для торрента не существует: %1</translation>
    </message>
    <message>
        <source>No path was given for the torrent file.</source>
        <translation>Не указан путь торрент-файла.</translation>
    </message>
    <message>
        <source>The piece length %1 is not valid.</source>
        <translation>Размер части %1 недопустим.</translation>
    </message>
    <message>
        <source>There are no files to put into the torrent in %1.</source>
        <translation>В %1 нет файлов для торрента.</translation>
    </message>
    <message>
        <source>The files in %1 are all empty.</source>
        <translation>Все файлы в %1 пустые.</translation>
    </message>
    <message>
        <source>Cannot read the files of %1: %2</source>
        <translation>Не удаётся прочитать файлы %1: %2</translation>
    </message>
    <message>
        <source>Cannot write the torrent file %1: %2</source>
        <translation>Не удаётся записать торрент %1: %2</translation>
    </message>
    <message>
        <source>The torrent cannot be made: %1</source>
        <translation>Не удаётся создать торрент: %1</translation>
    </message>
    <message>
        <source>The torrent cannot be made.</source>
        <translation>Не удаётся создать торрент.</translation>
    </message>
    <message>
        <source>Cannot read the torrent file %1.</source>
        <translation>Не удаётся прочитать торрент %1.</translation>
    </message>
    <message>
        <source>The torrent file %1 cannot be read: %2</source>
        <translation>Торрент %1 не читается: %2</translation>
    </message>
</context>
<context>
    <name>EkWebFrameTalker</name>
    <message>
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>P2P Files</source>
        <translation>P2P-файлы</translation>
    </message>
    <message>
        <source>Web Videos</source>
        <translation>Веб-видео</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Домой</translation>
    </message>
    <message>
        <source>More Searches</source>
        <translation>Ещё поиск</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>Предыдущая</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Следующая</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Источник</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Категория</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Наверх</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Музыка</translation>
    </message>
    <message>
        <source>Share File</source>
        <translation>Поделиться файлом</translation>
    </message>
    <message>
        <source>Record Video</source>
        <translation>Записать видео</translation>
    </message>
    <message>
        <source>Convert Video</source>
        <translation>Конвертировать видео</translation>
    </message>
    <message>
        <source>Share Video</source>
        <translation>Поделиться видео</translation>
    </message>
    <message>
        <source>Record Audio</source>
        <translation>Записывать звук</translation>
    </message>
    <message>
        <source>Convert Audio</source>
        <translation>Конвертировать аудио</translation>
    </message>
    <message>
        <source>Forum</source>
        <translation>Форум</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Контакты</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Скорость</translation>
    </message>
    <message>
        <source>Seeds</source>
        <translation>Сиды</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Пользователи</translation>
    </message>
    <message>
        <source>Save as MP4</source>
        <translation>Сохранить как MP4</translation>
    </message>
    <message>
        <source>Save as MP3</source>
        <translation>Сохранить как MP3</translation>
    </message>
    <message>
        <source>Please enter web video URL</source>
        <translation>Введите URL веб-видео</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Загрузка</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Play Video</source>
        <translation>Смотреть видео</translation>
    </message>
    <message>
        <source>Download Video</source>
        <translation>Загрузить видео</translation>
    </message>
    <message>
        <source>Play Music</source>
        <translation>Слушать музыку</translation>
    </message>
    <message>
        <source>Download Music</source>
        <translation>Скачать музыку</translation>
    </message>
    <message>
        <source>Please enter web video URL (?):</source>
        <translation>Введите URL веб-видео (?):</translation>
    </message>
    <message>
        <source>Enter a valid web video URL</source>
        <translation>Введите правильный URL веб-видео</translation>
    </message>
    <message>
        <source>Please confirm you are over 18 years old</source>
        <translation>Подтвердите, что вам больше 18 лет</translation>
    </message>
    <message>
        <source>Search locked</source>
        <translation>Поиск заблокирован</translation>
    </message>
    <message>
        <source>View more</source>
        <translation>Подробнее</translation>
    </message>
    <message>
        <source>Require login. Click &apos;View more&apos; for details.</source>
        <translation>Нужен вход. Нажмите «Подробнее».</translation>
    </message>
    <message>
        <source>No suitable results? Click here for more searches.</source>
        <translation>Нет подходящих результатов? Нажмите здесь для других поисков.</translation>
    </message>
    <message>
        <source>Failed to connect to server. Please try it again later.</source>
        <translation>Нет связи с сервером. Попробуйте позже.</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Все</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Видео</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Аудио</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Игры</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Программы</translation>
    </message>
    <message>
        <source>Book</source>
        <translation>Книги</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Изображения</translation>
    </message>
    <message>
        <source>TV</source>
        <translation>ТВ</translation>
    </message>
    <message>
        <source>Anime</source>
        <translation>Аниме</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Другое</translation>
    </message>
    <message>
        <source>Unable to connect to server</source>
        <translation>Нет связи с сервером</translation>
    </message>
    <message>
        <source>Make Your Comment</source>
        <translation>Оставьте комментарий</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Сайт</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Оценка</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Комментарий</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Отправить</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Загрузка</translation>
    </message>
    <message>
        <source>Request timeout</source>
        <translation>Время ожидания истекло</translation>
    </message>
    <message>
        <source>Comment after downloading finish</source>
        <translation>Комментируйте после загрузки</translation>
    </message>
    <message>
        <source>Request failed</source>
        <translation>Запрос не выполнен</translation>
    </message>
    <message>
        <source>User comments and ratings</source>
        <translation>Комментарии и оценки</translation>
    </message>
    <message>
        <source>No comment</source>
        <translation>Нет комментариев</translation>
    </message>
    <message>
        <source>Already made a comment</source>
        <translation>Вы уже оставили комментарий</translation>
    </message>
    <message>
        <source>Movie</source>
        <translation>Фильмы</translation>
    </message>
    <message>
        <source>The selected content has been locked for parental control.</source>
        <translation>Выбранное содержимое заблокировано родительским контролем.</translation>
    </message>
    <message>
        <source>Your input keywords are filtered by parental control.</source>
        <translation>Ваши слова поиска отфильтрованы родительским контролем.</translation>
    </message>
    <message>
        <source>Please upgrade to a newer version for better results.</source>
        <translation>Обновитесь до новой версии для лучших результатов.</translation>
    </message>
    <message>
        <source>The video page could not be read in time. Please try again later.</source>
        <translation>Не удалось вовремя прочитать страницу видео. Повторите попытку позже.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Status</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>Task Name</source>
        <translation>Задача</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>Completion Progress</source>
        <translation>Прогресс</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Загрузка</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Отдача</translation>
    </message>
    <message>
        <source>Sources</source>
        <translation>Источники</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Queue</source>
        <translation>Очередь</translation>
    </message>
    <message>
        <source>Time Left</source>
        <translation>Осталось</translation>
    </message>
    <message>
        <source>Time Elapsed</source>
        <translation>Прошло</translation>
    </message>
    <message>
        <source>Creation Time</source>
        <translation>Создано</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>Downloaded:</source>
        <translation>Загружено:</translation>
    </message>
    <message>
        <source>Availability:</source>
        <translation>Доступность:</translation>
    </message>
    <message>
        <source>Distributed Copies:</source>
        <translation>Распред. копий:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Enable Super Seeding</source>
        <translation>Включить суперсид</translation>
    </message>
    <message>
        <source>Download Limit:</source>
        <translation>Лимит загрузки:</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>Без ограничений</translation>
    </message>
    <message>
        <source>Upload Limit:</source>
        <translation>Лимит отдачи:</translation>
    </message>
    <message>
        <source>Share Ratio:</source>
        <translation>Рейтинг:</translation>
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
        <translation>Сохранить в:</translation>
    </message>
    <message>
        <source>Page:</source>
        <translation>Страница:</translation>
    </message>
    <message>
        <source>Saved File Name</source>
        <translation>Имя при сохранении</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Прогресс</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Приоритет</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Просмотр</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Выбрать все</translation>
    </message>
    <message>
        <source>Peers</source>
        <translation>Пиры</translation>
    </message>
    <message>
        <source>Peer IP Address</source>
        <translation>IP-адрес пира</translation>
    </message>
    <message>
        <source>Peer Status</source>
        <translation>Состояние пира</translation>
    </message>
    <message>
        <source>Peer Type</source>
        <translation>Тип пира</translation>
    </message>
    <message>
        <source>Peer Client</source>
        <translation>Клиент пира</translation>
    </message>
    <message>
        <source>Peer Source</source>
        <translation>Источник пира</translation>
    </message>
    <message>
        <source>Peer Progress</source>
        <translation>Прогресс пира</translation>
    </message>
    <message>
        <source>Download Rate</source>
        <translation>Скорость загрузки</translation>
    </message>
    <message>
        <source>Upload Rate</source>
        <translation>Скорость отдачи</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Загружено</translation>
    </message>
    <message>
        <source>Uploaded</source>
        <translation>Отдано</translation>
    </message>
    <message>
        <source>Download Limit</source>
        <translation>Лимит загрузки</translation>
    </message>
    <message>
        <source>Upload Limit</source>
        <translation>Лимит отдачи</translation>
    </message>
    <message>
        <source>User Comments</source>
        <translation>Комментарии</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Статистика</translation>
    </message>
    <message>
        <source>Current Task</source>
        <translation>Текущая задача</translation>
    </message>
    <message>
        <source>State:</source>
        <translation>Состояние:</translation>
    </message>
    <message>
        <source>Download Rate:</source>
        <translation>Скорость загрузки:</translation>
    </message>
    <message>
        <source>Connections:</source>
        <translation>Соединения:</translation>
    </message>
    <message>
        <source>Active Time:</source>
        <translation>Время работы:</translation>
    </message>
    <message>
        <source>Backup Trackers:</source>
        <translation>Резервные трекеры:</translation>
    </message>
    <message>
        <source>Total Size:</source>
        <translation>Общий размер:</translation>
    </message>
    <message>
        <source>Upload Rate:</source>
        <translation>Скорость отдачи:</translation>
    </message>
    <message>
        <source>Uploaded:</source>
        <translation>Отдано:</translation>
    </message>
    <message>
        <source>Seeds:</source>
        <translation>Сиды:</translation>
    </message>
    <message>
        <source>Seeding Time:</source>
        <translation>Время раздачи:</translation>
    </message>
    <message>
        <source>Next Announce:</source>
        <translation>След. анонс:</translation>
    </message>
    <message>
        <source>Download Size:</source>
        <translation>Объём загрузки:</translation>
    </message>
    <message>
        <source>Corrupted:</source>
        <translation>Повреждено:</translation>
    </message>
    <message>
        <source>Wasted:</source>
        <translation>Потеряно:</translation>
    </message>
    <message>
        <source>Peers:</source>
        <translation>Пиры:</translation>
    </message>
    <message>
        <source>Private Torrent:</source>
        <translation>Частный торрент:</translation>
    </message>
    <message>
        <source>Current Tracker:</source>
        <translation>Текущий трекер:</translation>
    </message>
    <message>
        <source>Global Statistics</source>
        <translation>Общая статистика</translation>
    </message>
    <message>
        <source>Listening Port:</source>
        <translation>Порт:</translation>
    </message>
    <message>
        <source>Cache Size:</source>
        <translation>Размер кэша:</translation>
    </message>
    <message>
        <source>Active DHT Nodes:</source>
        <translation>Активных узлов DHT:</translation>
    </message>
    <message>
        <source>Read Cache Hits:</source>
        <translation>Попаданий кэша (чтение):</translation>
    </message>
    <message>
        <source>Number of Connections:</source>
        <translation>Число соединений:</translation>
    </message>
    <message>
        <source>Write Cache Hits:</source>
        <translation>Попаданий кэша (запись):</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>Имя файла:</translation>
    </message>
    <message>
        <source>Preview:</source>
        <translation>Просмотр:</translation>
    </message>
    <message>
        <source>File SHA-1 Hash:</source>
        <translation>SHA-1 файла:</translation>
    </message>
    <message>
        <source>URL Host Location:</source>
        <translation>Размещение хоста:</translation>
    </message>
    <message>
        <source>Source URLs</source>
        <translation>Исходные URL</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Загрузка...</translation>
    </message>
    <message>
        <source>background-color: qlineargradient(spread:pad, x1:1, y1:1, x2:1, y2:0, stop:0 rgba(14, 66, 95, 255), stop:1 rgba(255, 255, 255, 255));</source>
        <translation>background-color: qlineargradient(spread:pad, x1:1, y1:1, x2:1, y2:0, stop:0 rgba(14, 66, 95, 255), stop:1 rgba(255, 255, 255, 255));</translation>
    </message>
    <message>
        <source>All Tasks</source>
        <translation>Все задачи</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Загружается</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Завершено</translation>
    </message>
    <message>
        <source>Sharing</source>
        <translation>Раздача</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>Popular Downloads</source>
        <translation>Популярное</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Избранное</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>My Library</source>
        <translation>Моя библиотека</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Дата изменения</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>&amp;Tasks</source>
        <translation>&amp;Задачи</translation>
    </message>
    <message>
        <source>BT Download</source>
        <translation>BT-загрузка</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Настройки</translation>
    </message>
    <message>
        <source>Bandwidth Limit Mode</source>
        <translation>Режим скорости</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>&amp;Languages</source>
        <translation>&amp;Языки</translation>
    </message>
    <message>
        <source>&amp;Utility Tools</source>
        <translation>&amp;Утилиты</translation>
    </message>
    <message>
        <source>Main Toolbar</source>
        <translation>Основная панель</translation>
    </message>
    <message>
        <source>Search Bar</source>
        <translation>Панель поиска</translation>
    </message>
    <message>
        <source>Speed Display Panel</source>
        <translation>Панель скорости</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>Задачи</translation>
    </message>
    <message>
        <source>Utility Tools</source>
        <translation>Утилиты</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>About Dorvu</source>
        <translation>О программе Dorvu</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Контакты</translation>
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
        <translation>Старт</translation>
    </message>
    <message>
        <source>Start task</source>
        <translation>Запустить задачу</translation>
    </message>
    <message>
        <source>F9</source>
        <translation>F9</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Stop task</source>
        <translation>Остановить задачу</translation>
    </message>
    <message>
        <source>F10</source>
        <translation>F10</translation>
    </message>
    <message>
        <source>Delete Task Only</source>
        <translation>Удалить только задачу</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Delete task</source>
        <translation>Удалить задачу</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Домой</translation>
    </message>
    <message>
        <source>HTTP/FTP Download</source>
        <translation>Загрузка HTTP/FTP</translation>
    </message>
    <message>
        <source>Ctrl+H</source>
        <translation>Ctrl+H</translation>
    </message>
    <message>
        <source>Create New Torrent</source>
        <translation>Создать новый торрент</translation>
    </message>
    <message>
        <source>Create Torrent</source>
        <translation>Создать торрент</translation>
    </message>
    <message>
        <source>Ctrl+T</source>
        <translation>Ctrl+T</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Во весь экран</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Проверить обновления</translation>
    </message>
    <message>
        <source>Convert Audio/Video</source>
        <translation>Конвертировать аудио/видео</translation>
    </message>
    <message>
        <source>Capture Audio/Video</source>
        <translation>Запись аудио/видео</translation>
    </message>
    <message>
        <source>Play MP4/FLV Video</source>
        <translation>Воспроизвести MP4/FLV</translation>
    </message>
    <message>
        <source>Open Torrent File</source>
        <translation>Открыть торрент-файл</translation>
    </message>
    <message>
        <source>Open Torrent URL</source>
        <translation>Открыть URL торрента</translation>
    </message>
    <message>
        <source>Ctrl+U</source>
        <translation>Ctrl+U</translation>
    </message>
    <message>
        <source>Open Magnet Link</source>
        <translation>Открыть magnet-ссылку</translation>
    </message>
    <message>
        <source>Ctrl+M</source>
        <translation>Ctrl+M</translation>
    </message>
    <message>
        <source>Download Folder</source>
        <translation>Папка загрузок</translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation>Ctrl+Z</translation>
    </message>
    <message>
        <source>Move Up Queue</source>
        <translation>Выше в очереди</translation>
    </message>
    <message>
        <source>Move Down Queue</source>
        <translation>Ниже в очереди</translation>
    </message>
    <message>
        <source>Search BT Resources</source>
        <translation>Искать BT-ресурсы</translation>
    </message>
    <message>
        <source>Search Web Videos</source>
        <translation>Искать видео в сети</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Verify File Integrity</source>
        <translation>Проверить целостность</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Свойства</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Открыть файл</translation>
    </message>
    <message>
        <source>Open Containing Folder</source>
        <translation>Открыть папку</translation>
    </message>
    <message>
        <source>Increase Priority</source>
        <translation>Повысить приоритет</translation>
    </message>
    <message>
        <source>Decrease Priority</source>
        <translation>Понизить приоритет</translation>
    </message>
    <message>
        <source>Look Up for Location</source>
        <translation>Определить местоположение</translation>
    </message>
    <message>
        <source>Block Peer</source>
        <translation>Заблокировать пира</translation>
    </message>
    <message>
        <source>IP Filter</source>
        <translation>IP-фильтр</translation>
    </message>
    <message>
        <source>Recheck Files</source>
        <translation>Перепроверить файлы</translation>
    </message>
    <message>
        <source>Reannounce Tracker</source>
        <translation>Анонсировать трекеру</translation>
    </message>
    <message>
        <source>Move to Top</source>
        <translation>В начало</translation>
    </message>
    <message>
        <source>Move to Bottom</source>
        <translation>В конец</translation>
    </message>
    <message>
        <source>Delete Task and Files</source>
        <translation>Удалить задачу и файлы</translation>
    </message>
    <message>
        <source>Ctrl+D</source>
        <translation>Ctrl+D</translation>
    </message>
    <message>
        <source>Web Image Download</source>
        <translation>Загрузка изображений</translation>
    </message>
    <message>
        <source>Show Floating Window</source>
        <translation>Плавающее окно</translation>
    </message>
    <message>
        <source>Run at System Startup</source>
        <translation>Запуск при старте системы</translation>
    </message>
    <message>
        <source>Monitor Clipboard</source>
        <translation>Следить за буфером обмена</translation>
    </message>
    <message>
        <source>Tell a Friend</source>
        <translation>Рассказать другу</translation>
    </message>
    <message>
        <source>Link to Us</source>
        <translation>Ссылка на нас</translation>
    </message>
    <message>
        <source>FAQs</source>
        <translation>Вопросы и ответы</translation>
    </message>
    <message>
        <source>Show Dorvu</source>
        <translation>Показать Dorvu</translation>
    </message>
    <message>
        <source>Start All Tasks</source>
        <translation>Запустить все задачи</translation>
    </message>
    <message>
        <source>Pause All Tasks</source>
        <translation>Приостановить все задачи</translation>
    </message>
    <message>
        <source>Stop All Tasks</source>
        <translation>Остановить все задачи</translation>
    </message>
    <message>
        <source>Low Bandwidth</source>
        <translation>Низкая скорость</translation>
    </message>
    <message>
        <source>Medium Bandwidth</source>
        <translation>Средняя скорость</translation>
    </message>
    <message>
        <source>High Bandwidth</source>
        <translation>Высокая скорость</translation>
    </message>
    <message>
        <source>Auto Mode</source>
        <translation>Авто</translation>
    </message>
    <message>
        <source>Schedule Task</source>
        <translation>Задача по расписанию</translation>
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
        <translation>Показать/скрыть Dorvu</translation>
    </message>
    <message>
        <source>My Recent Documents</source>
        <translation>Недавние документы</translation>
    </message>
    <message>
        <source>My Documents</source>
        <translation>Мои документы</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Рабочий стол</translation>
    </message>
    <message>
        <source>/</source>
        <translation>/</translation>
    </message>
    <message>
        <source>User Home Folder</source>
        <translation>Домашняя папка</translation>
    </message>
    <message>
        <source>Prompt on Task Completion</source>
        <translation>Сообщать о завершении</translation>
    </message>
    <message>
        <source>Export Torrent</source>
        <translation>Экспорт торрента</translation>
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
        <translation>Сообщить об ошибке</translation>
    </message>
    <message>
        <source>Search Page</source>
        <translation>Страница поиска</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>Unblock All IP</source>
        <translation>Разблокировать все IP</translation>
    </message>
    <message>
        <source>Preview Media File</source>
        <translation>Просмотр медиафайла</translation>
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
        <translation>Ещё поиск...</translation>
    </message>
    <message>
        <source>Add Tracker</source>
        <translation>Добавить трекер</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>Reset All</source>
        <translation>Сбросить всё</translation>
    </message>
    <message>
        <source>Video Download</source>
        <translation>Загрузка видео</translation>
    </message>
    <message>
        <source>Alt+V</source>
        <translation>Alt+V</translation>
    </message>
    <message>
        <source>Convert to MP4</source>
        <translation>Конвертировать в MP4</translation>
    </message>
    <message>
        <source>Convert to MP3</source>
        <translation>Конвертировать в MP3</translation>
    </message>
    <message>
        <source>Convert to iPhone/iPod Video</source>
        <translation>Конвертировать для iPhone/iPod</translation>
    </message>
    <message>
        <source>Abort Conversion</source>
        <translation>Прервать конвертацию</translation>
    </message>
    <message>
        <source>Remove Nonexistent Tasks</source>
        <translation>Удалить несуществующие задачи</translation>
    </message>
    <message>
        <source>Search Music</source>
        <translation>Искать музыку</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Открыть папку</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Добавить...</translation>
    </message>
    <message>
        <source>Add Category</source>
        <translation>Добавить категорию</translation>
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
        <translation>Вставить</translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>Resources</source>
        <translation>Ресурсы</translation>
    </message>
    <message>
        <source>Download Web Images</source>
        <translation>Загрузить изображения</translation>
    </message>
    <message>
        <source>Download Video</source>
        <translation>Загрузить видео</translation>
    </message>
    <message>
        <source>New Task</source>
        <translation>Новая задача</translation>
    </message>
    <message>
        <source>Delete Task</source>
        <translation>Удалить задачу</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Папки</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Stream Encryption Mode</source>
        <translation>Режим шифрования</translation>
    </message>
    <message>
        <source>Cancel Scheduled Task</source>
        <translation>Отменить расписание</translation>
    </message>
    <message>
        <source>Task Scheduled</source>
        <translation>Задача запланирована</translation>
    </message>
    <message>
        <source>Turn off computer after download finish</source>
        <translation>Выключить компьютер после загрузки</translation>
    </message>
    <message>
        <source>Turn off computer</source>
        <translation>Выключить компьютер</translation>
    </message>
    <message>
        <source>Log off</source>
        <translation>Выйти из системы</translation>
    </message>
    <message>
        <source>Start all tasks</source>
        <translation>Запустить все задачи</translation>
    </message>
    <message>
        <source>Pause all tasks</source>
        <translation>Приостановить все задачи</translation>
    </message>
    <message>
        <source>Stop all tasks</source>
        <translation>Остановить все задачи</translation>
    </message>
    <message>
        <source>Pravel NOT found on your machine. Do you want to download and install it?</source>
        <translation>Pravel НЕ найден на компьютере. Скачать и установить?</translation>
    </message>
    <message>
        <source>Reset all settings</source>
        <translation>Сбросить все настройки</translation>
    </message>
    <message>
        <source>Are you sure to reset all Dorvu settings?
Press [Yes] to continue or [No] to cancel.</source>
        <translation>Сбросить все настройки Dorvu?
Нажмите [Да], чтобы продолжить, или [Нет] для отмены.</translation>
    </message>
    <message>
        <source>Convert Audio/Video (Express)</source>
        <translation>Конвертировать аудио/видео (быстро)</translation>
    </message>
    <message>
        <source>Advanced...</source>
        <translation>Дополнительно...</translation>
    </message>
    <message>
        <source>This task is corrupted. Torrent cannot be exported.</source>
        <translation>Задача повреждена. Экспорт торрента невозможен.</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Сохранить как</translation>
    </message>
    <message>
        <source>Torrent (*.torrent);;All Files (*)</source>
        <translation>Торрент (*.torrent);;Все файлы (*)</translation>
    </message>
    <message>
        <source>Add Tracker URL</source>
        <translation>Добавить URL трекера</translation>
    </message>
    <message>
        <source>Tracker URL</source>
        <translation>URL трекера</translation>
    </message>
    <message>
        <source>Open Torrent file</source>
        <translation>Открыть торрент-файл</translation>
    </message>
    <message>
        <source>Hide Dorvu</source>
        <translation>Скрыть Dorvu</translation>
    </message>
    <message>
        <source>Update Notification</source>
        <translation>Уведомление об обновлении</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>The file to convert is missing.</source>
        <translation>Файл для конвертации отсутствует.</translation>
    </message>
    <message>
        <source>The folder cannot be written to.</source>
        <translation>Запись в папку невозможна.</translation>
    </message>
    <message>
        <source>Conversion failed</source>
        <translation>Ошибка конвертации</translation>
    </message>
    <message>
        <source>The encoder could not be started.</source>
        <translation>Не удалось запустить кодировщик.</translation>
    </message>
    <message>
        <source>The encoder was ended before it finished.</source>
        <translation>Кодировщик завершился раньше времени.</translation>
    </message>
    <message>
        <source>The encoder ended with code %1.</source>
        <translation>Кодировщик завершился с кодом %1.</translation>
    </message>
    <message>
        <source>The encoder wrote nothing.</source>
        <translation>Кодировщик ничего не записал.</translation>
    </message>
    <message>
        <source>The converted file could not be named.</source>
        <translation>Не удалось назвать сконвертированный файл.</translation>
    </message>
    <message>
        <source>Conversion aborted</source>
        <translation>Конвертация прервана</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Аудио</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Видео</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Программы</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Архивы</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Документы</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Изображения</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Игры</translation>
    </message>
    <message>
        <source>Web</source>
        <translation>Веб</translation>
    </message>
    <message>
        <source>New category</source>
        <translation>Новая категория</translation>
    </message>
    <message>
        <source>Bookmark a website</source>
        <translation>Добавить сайт в закладки</translation>
    </message>
    <message>
        <source>Website URL</source>
        <translation>URL сайта</translation>
    </message>
    <message>
        <source>It is an incorrect URL. Please try another one.</source>
        <translation>Неверный URL. Попробуйте другой.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Website name</source>
        <translation>Название сайта</translation>
    </message>
    <message>
        <source>Add files to library</source>
        <translation>Добавить файлы в библиотеку</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Все файлы (*)</translation>
    </message>
    <message>
        <source>Are you sure to delete this category?</source>
        <translation>Удалить эту категорию?</translation>
    </message>
    <message>
        <source>The folder of this task cannot be found. Connect the disk that holds it, then start the task again.</source>
        <translation>Папка задачи не найдена. Подключите диск и запустите задачу снова.</translation>
    </message>
    <message>
        <source>Delete both task and files? Press OK to confirm.</source>
        <translation>Удалить задачу и файлы? Нажмите ОК для подтверждения.</translation>
    </message>
    <message>
        <source>A task with the same path already exists. This task cannot be added.</source>
        <translation>Задача с таким путём уже есть. Добавить её нельзя.</translation>
    </message>
    <message>
        <source>The same Torrent already exists. Please choose another one.</source>
        <translation>Такой торрент уже есть. Выберите другой.</translation>
    </message>
    <message>
        <source>It is an invalid Torrent link. Please try another one.</source>
        <translation>Неверная ссылка на торрент. Попробуйте другую.</translation>
    </message>
    <message>
        <source>Invalid Magnet Link. Please try another one.</source>
        <translation>Неверная magnet-ссылка. Попробуйте другую.</translation>
    </message>
    <message>
        <source>This is an invalid Info Hash. Please try another one.</source>
        <translation>Неверный хеш. Попробуйте другой.</translation>
    </message>
    <message>
        <source>It is NOT a valid Torrent file. Please choose another one.</source>
        <translation>Это НЕ торрент-файл. Выберите другой.</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Загрузка</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Остановлено</translation>
    </message>
    <message>
        <source>Seeding</source>
        <translation>Раздача</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>Проверка</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>Конвертация</translation>
    </message>
    <message>
        <source>Not exist</source>
        <translation>Не существует</translation>
    </message>
    <message>
        <source>No virus-scan program is set.</source>
        <translation>Антивирус не задан.</translation>
    </message>
    <message>
        <source>The virus-scan program %1 could not be started.</source>
        <translation>Не удалось запустить антивирус %1.</translation>
    </message>
    <message>
        <source>Failure Reason:</source>
        <translation>Причина сбоя:</translation>
    </message>
    <message>
        <source>These files are still being seeded and were not converted:
%1

A torrent&apos;s file can be converted once seeding has ended; seeding ends at the share ratio or seeding time set in the settings.</source>
        <translation>Эти файлы всё ещё раздаются и не были преобразованы:
%1

Файл торрента можно преобразовать после окончания раздачи; раздача заканчивается при достижении рейтинга или времени раздачи, заданных в настройках.</translation>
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
        <translation>&lt;p&gt;Dorvu — универсальная программа для загрузки и обмена файлами по HTTP, FTP и BitTorrent.&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>WebView</name>
    <message>
        <source>Print Document</source>
        <translation>Печать документа</translation>
    </message>
</context>
</TS>
