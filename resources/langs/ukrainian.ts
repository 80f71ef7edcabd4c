<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA">
<context>
    <name>EkBtPeerTable</name>
    <message>
        <source>Queued</source>
        <translation>У черзі</translation>
    </message>
    <message>
        <source>Seeding</source>
        <translation>Роздача</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>З&apos;єднання...</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Завантаження...</translation>
    </message>
    <message>
        <source>Peer interested in your file</source>
        <translation>Пір хоче ваш файл</translation>
    </message>
    <message>
        <source>You interested in peer&apos;s file</source>
        <translation>Ви хочете файл піра</translation>
    </message>
    <message>
        <source>Protocol handshake</source>
        <translation>Рукостискання протоколу</translation>
    </message>
    <message>
        <source>Outward connection</source>
        <translation>Вихідне з&apos;єднання</translation>
    </message>
    <message>
        <source>Peer in upload mode</source>
        <translation>Пір у режимі віддачі</translation>
    </message>
    <message>
        <source>Queuing</source>
        <translation>Очікування</translation>
    </message>
    <message>
        <source> [Encrypted]</source>
        <translation> [Зашифровано]</translation>
    </message>
    <message>
        <source>Tracker</source>
        <translation>Трекер</translation>
    </message>
    <message>
        <source>DHT network</source>
        <translation>Мережа DHT</translation>
    </message>
    <message>
        <source>Peer exchange</source>
        <translation>Обмін пірами</translation>
    </message>
    <message>
        <source>Local network</source>
        <translation>Локальна мережа</translation>
    </message>
    <message>
        <source>Cache</source>
        <translation>Кеш</translation>
    </message>
    <message>
        <source>BT Client</source>
        <translation>BT-клієнт</translation>
    </message>
    <message>
        <source>Web Seed</source>
        <translation>Веб-сід</translation>
    </message>
</context>
<context>
    <name>EkBtTaskPane</name>
    <message>
        <source>Unlimited</source>
        <translation>Без обмежень</translation>
    </message>
    <message>
        <source>Total %1 Files - %2 Pages</source>
        <translation>Усього файлів: %1 - сторінок: %2</translation>
    </message>
    <message>
        <source>Super seeding is recommended only for initial seeder. Are you sure to continue?</source>
        <translation>Суперсід рекомендовано лише першому сідеру. Продовжити?</translation>
    </message>
    <message>
        <source>Queued</source>
        <translation>У черзі</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>Перевірка</translation>
    </message>
    <message>
        <source>Retrieving</source>
        <translation>Отримання</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Завантажується</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Завершено</translation>
    </message>
    <message>
        <source>Seeding</source>
        <translation>Роздача</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Призупинено</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Зупинено</translation>
    </message>
    <message>
        <source>True</source>
        <translation>Так</translation>
    </message>
    <message>
        <source>False</source>
        <translation>Ні</translation>
    </message>
    <message>
        <source>Are you sure to block this peer?</source>
        <translation>Заблокувати цього піра?</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Звичайний</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Середній</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Високий</translation>
    </message>
    <message>
        <source>Higher</source>
        <translation>Вищий</translation>
    </message>
    <message>
        <source>Highest</source>
        <translation>Найвищий</translation>
    </message>
    <message>
        <source>Ignored</source>
        <translation>Пропущено</translation>
    </message>
</context>
<context>
    <name>EkBtTorrent</name>
    <message>
        <source>The torrent file of this task is missing: %1</source>
        <translation>Торент-файл завдання відсутній: %1</translation>
    </message>
    <message>
        <source>The torrent file of this task cannot be read: %1</source>
        <translation>Торент-файл завдання не читається: %1</translation>
    </message>
    <message>
        <source>The torrent file of this task is damaged (%1): %2</source>
        <translation>Торент-файл завдання пошкоджено (%1): %2</translation>
    </message>
    <message>
        <source>The torrent file of this task holds no files: %1</source>
        <translation>Торент-файл завдання не містить файлів: %1</translation>
    </message>
    <message>
        <source>A file of this torrent would be saved outside its folder: %1</source>
        <translation>Файл торента опинився б поза своєю текою: %1</translation>
    </message>
    <message>
        <source>Invalid Magnet Link</source>
        <translation>Хибне magnet-посилання</translation>
    </message>
    <message>
        <source>This magnet link names a file by its SHA-1 hash (urn:sha1), not a torrent: it cannot be downloaded with BitTorrent.</source>
        <translation>Це magnet-посилання вказує файл за хешем SHA-1 (urn:sha1), а не торент: його не можна завантажити через BitTorrent.</translation>
    </message>
    <message>
        <source>The magnet link has no BitTorrent info hash (xt=urn:btih:...).</source>
        <translation>У magnet-посиланні немає хешу BitTorrent (xt=urn:btih:...).</translation>
    </message>
    <message>
        <source>Invalid Info Hash</source>
        <translation>Хибний хеш</translation>
    </message>
</context>
<context>
    <name>EkCompletionPopup</name>
    <message>
        <source>This is an executable file.
Please scan it before opening.</source>
        <translation>Це виконуваний файл.
Перевірте його перед відкриттям.</translation>
    </message>
</context>
<context>
    <name>EkCompletionPopupClass</name>
    <message>
        <source>Open Folder</source>
        <translation>Відкрити теку</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Гаразд</translation>
    </message>
</context>
<context>
    <name>EkConfigDialog</name>
    <message>
        <source>Settings</source>
        <translation>Налаштування</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Загальні</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Мережа</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Проксі</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Безпека</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>Вміст</translation>
    </message>
    <message>
        <source>Virus Scan</source>
        <translation>Антивірус</translation>
    </message>
    <message>
        <source>Disk Cache</source>
        <translation>Дисковий кеш</translation>
    </message>
    <message>
        <source>background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:1, y2:0, stop:0 rgba(29, 91, 118, 255), stop:1 rgba(255, 255, 255, 255));</source>
        <translation>background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:1, y2:0, stop:0 rgba(29, 91, 118, 255), stop:1 rgba(255, 255, 255, 255));</translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation>Загальні налаштування</translation>
    </message>
    <message>
        <source>Basic Settings</source>
        <translation>Основні</translation>
    </message>
    <message>
        <source>Start Dorvu automatically on system startup</source>
        <translation>Запускати Dorvu зі стартом системи</translation>
    </message>
    <message>
        <source>Minimize to system tray icon by clicking close button</source>
        <translation>Згортати в лоток під час закриття</translation>
    </message>
    <message>
        <source>Prompt on completion of a task</source>
        <translation>Повідомляти про завершення завдання</translation>
    </message>
    <message>
        <source>Check update automatically each time on Dorvu startup</source>
        <translation>Перевіряти оновлення під час запуску Dorvu</translation>
    </message>
    <message>
        <source>Speed panel bandwidth display limit:</source>
        <translation>Межа шкали швидкості:</translation>
    </message>
    <message>
        <source>KB/s</source>
        <translation>КБ/с</translation>
    </message>
    <message>
        <source>Show floating window</source>
        <translation>Плаваюче вікно</translation>
    </message>
    <message>
        <source>Download Settings</source>
        <translation>Завантаження</translation>
    </message>
    <message>
        <source>Downloaded to:</source>
        <translation>Зберігати до:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Enable monitoring clipboard URL file types</source>
        <translation>Стежити за URL у буфері обміну</translation>
    </message>
    <message>
        <source>File types to monitor:</source>
        <translation>Типи файлів:</translation>
    </message>
    <message>
        <source>Maximum number of splits for HTTP/FTP task</source>
        <translation>Макс. частин для завдання HTTP/FTP</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Авто</translation>
    </message>
    <message>
        <source>Customized</source>
        <translation>Вручну</translation>
    </message>
    <message>
        <source>Maximum failure retry times:</source>
        <translation>Макс. повторів:</translation>
    </message>
    <message>
        <source>Network Settings</source>
        <translation>Налаштування мережі</translation>
    </message>
    <message>
        <source>Listening Port Range and Port Forwarding</source>
        <translation>Діапазон портів і переспрямування</translation>
    </message>
    <message>
        <source>Listening port -</source>
        <translation>Порт -</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>З:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>По:</translation>
    </message>
    <message>
        <source>Random ports</source>
        <translation>Випадкові порти</translation>
    </message>
    <message>
        <source>Enable UPnP port mapping</source>
        <translation>Переспрямування портів UPnP</translation>
    </message>
    <message>
        <source>Enable NAT-PMP port mapping</source>
        <translation>Переспрямування портів NAT-PMP</translation>
    </message>
    <message>
        <source>Connection and Bandwidth</source>
        <translation>З&apos;єднання і швидкість</translation>
    </message>
    <message>
        <source>Maximum number of connections:</source>
        <translation>Макс. з&apos;єднань:</translation>
    </message>
    <message>
        <source>∞ </source>
        <translation>∞ </translation>
    </message>
    <message>
        <source>Half-open TCP connection limit</source>
        <translation>Ліміт напіввідкритих TCP-з&apos;єднань</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Типово</translation>
    </message>
    <message>
        <source>Bandwidth limit</source>
        <translation>Обмеження швидкості</translation>
    </message>
    <message>
        <source>Upload:</source>
        <translation>Віддача:</translation>
    </message>
    <message>
        <source>Download:</source>
        <translation>Завантаження:</translation>
    </message>
    <message>
        <source>Sharing and Seeding</source>
        <translation>Роздача</translation>
    </message>
    <message>
        <source>Share ratio (Upload/Download):</source>
        <translation>Рейтинг (віддача/завантаження):</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Maximum seeding time:</source>
        <translation>Макс. час роздачі:</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>хв</translation>
    </message>
    <message>
        <source>Resource Discovery Strategies</source>
        <translation>Пошук джерел</translation>
    </message>
    <message>
        <source>DHT Networks</source>
        <translation>Мережі DHT</translation>
    </message>
    <message>
        <source>LSD (Local Service Discovery)</source>
        <translation>LSD (локальний пошук)</translation>
    </message>
    <message>
        <source>Dorvu Network</source>
        <translation>Мережа Dorvu</translation>
    </message>
    <message>
        <source>Proxy Settings</source>
        <translation>Налаштування проксі</translation>
    </message>
    <message>
        <source>List of open proxy servers</source>
        <translation>Список відкритих проксі</translation>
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
        <translation>Оновити</translation>
    </message>
    <message>
        <source>Load system proxy settings</source>
        <translation>Системний проксі</translation>
    </message>
    <message>
        <source>Proxy - Searching Resources</source>
        <translation>Проксі - пошук</translation>
    </message>
    <message>
        <source>Non Proxy</source>
        <translation>Без проксі</translation>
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
        <translation>Користувач:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Пароль:</translation>
    </message>
    <message>
        <source>Load settings from proxy server list</source>
        <translation>Узяти зі списку проксі</translation>
    </message>
    <message>
        <source>Proxy - HTTP/FTP Downloads</source>
        <translation>Проксі - HTTP/FTP</translation>
    </message>
    <message>
        <source>Proxy - P2P Downloads</source>
        <translation>Проксі - P2P</translation>
    </message>
    <message>
        <source>Security Settings</source>
        <translation>Налаштування безпеки</translation>
    </message>
    <message>
        <source>Encrypt incoming and outgoing data streams</source>
        <translation>Шифрувати вхідні та вихідні дані</translation>
    </message>
    <message>
        <source>Block the following ranges of IP addresses</source>
        <translation>Блокувати діапазони IP-адрес</translation>
    </message>
    <message>
        <source>From</source>
        <translation>З</translation>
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
        <translation>Додати</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Вилучити</translation>
    </message>
    <message>
        <source>Content Lock Settings</source>
        <translation>Блокування вмісту</translation>
    </message>
    <message>
        <source>color: rgb(0, 170, 0);</source>
        <translation>color: rgb(0, 170, 0);</translation>
    </message>
    <message>
        <source>Content locking allows you to filter specified search keywords and lock some content under parental control.</source>
        <translation>Блокування фільтрує вказані слова пошуку та закриває вміст (батьківський контроль).</translation>
    </message>
    <message>
        <source>Please enter password to unlock</source>
        <translation>Введіть пароль для розблокування</translation>
    </message>
    <message>
        <source>color: rgb(255, 0, 0);</source>
        <translation>color: rgb(255, 0, 0);</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Розблокувати</translation>
    </message>
    <message>
        <source>Please enter your password twice to lock</source>
        <translation>Введіть пароль двічі для блокування</translation>
    </message>
    <message>
        <source>Keywords:</source>
        <translation>Слова:</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Заблокувати</translation>
    </message>
    <message>
        <source>Unlocked time:</source>
        <translation>Розблоковано:</translation>
    </message>
    <message>
        <source>14:32:14 11-07-2009</source>
        <translation>14:32:14 11-07-2009</translation>
    </message>
    <message>
        <source>Virus Scan Settings</source>
        <translation>Налаштування антивіруса</translation>
    </message>
    <message>
        <source>Scan downloaded files by the following Anti-Virus program</source>
        <translation>Перевіряти завантаження цим антивірусом</translation>
    </message>
    <message>
        <source>Program path:</source>
        <translation>Програма:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Огляд...</translation>
    </message>
    <message>
        <source>Program arguments:</source>
        <translation>Аргументи:</translation>
    </message>
    <message>
        <source>Disk Cache Settings</source>
        <translation>Налаштування дискового кешу</translation>
    </message>
    <message>
        <source>Auto-managed by Dorvu</source>
        <translation>Керує Dorvu</translation>
    </message>
    <message>
        <source>Customized settings</source>
        <translation>Вручну</translation>
    </message>
    <message>
        <source>Cache size:</source>
        <translation>Розмір кешу:</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>МБ</translation>
    </message>
    <message>
        <source>Cache timeout:</source>
        <translation>Термін кешу:</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>с</translation>
    </message>
    <message>
        <source>Reset All</source>
        <translation>Скинути все</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Скинути</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Гаразд</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Застосувати</translation>
    </message>
    <message>
        <source>Are you sure to reset all settings? Press OK to confirm.</source>
        <translation>Скинути всі налаштування? Натисніть «Гаразд» для підтвердження.</translation>
    </message>
    <message>
        <source>Please enter two IPv4 addresses, the first not above the second.</source>
        <translation>Введіть дві адреси IPv4, перша не більша за другу.</translation>
    </message>
    <message>
        <source>The settings could not be saved in %1.</source>
        <translation>Не вдалося зберегти налаштування в %1.</translation>
    </message>
    <message>
        <source>Content is locked. Last modification time:</source>
        <translation>Вміст заблоковано. Змінено:</translation>
    </message>
    <message>
        <source>Content NOT locked. Last modification time:</source>
        <translation>Вміст НЕ заблоковано. Змінено:</translation>
    </message>
    <message>
        <source>Please enter your password twice.</source>
        <translation>Введіть пароль двічі.</translation>
    </message>
    <message>
        <source>The two passwords do not match.</source>
        <translation>Паролі не збігаються.</translation>
    </message>
    <message>
        <source>Please enter a password containing minimum 6 characters or numbers.</source>
        <translation>Пароль має містити щонайменше 6 літер або цифр.</translation>
    </message>
    <message>
        <source>Passwords do not match.</source>
        <translation>Паролі не збігаються.</translation>
    </message>
    <message>
        <source>The start-up entry %1 could not be written.</source>
        <translation>Не вдалося записати елемент автозапуску %1.</translation>
    </message>
    <message>
        <source>The start-up entry %1 could not be removed.</source>
        <translation>Не вдалося вилучити елемент автозапуску %1.</translation>
    </message>
    <message>
        <source>Choose save path</source>
        <translation>Вибрати теку</translation>
    </message>
    <message>
        <source>The proxy password of &quot;%1&quot; could not be protected and was not saved.</source>
        <translation>Пароль проксі «%1» не вдалося захистити, його не збережено.</translation>
    </message>
    <message>
        <source>Choose Anti-virus scanning program</source>
        <translation>Вибрати антивірус</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Усі файли (*)</translation>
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
        <translation>Загальний розмір:</translation>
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
        <translation>Шлях торента:</translation>
    </message>
    <message>
        <source>Trackers:</source>
        <translation>Трекери:</translation>
    </message>
    <message>
        <source>Use Default Trackers</source>
        <translation>Типові трекери</translation>
    </message>
    <message>
        <source>Publisher:</source>
        <translation>Видавець:</translation>
    </message>
    <message>
        <source>Publisher URL:</source>
        <translation>URL видавця:</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Коментар:</translation>
    </message>
    <message>
        <source>Add DHT Nodes</source>
        <translation>Додати вузли DHT</translation>
    </message>
    <message>
        <source>Add Web Seeds</source>
        <translation>Додати веб-сіди</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Створити</translation>
    </message>
    <message>
        <source>For more downloads, visit %1</source>
        <translation>Більше завантажень на %1</translation>
    </message>
    <message>
        <source>Add Folder:</source>
        <translation>Тека:</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Зберегти як</translation>
    </message>
    <message>
        <source>Torrent (*.torrent);;All Files (*)</source>
        <translation>Торент (*.torrent);;Усі файли (*)</translation>
    </message>
    <message>
        <source>Add a file to Torrent</source>
        <translation>Додати файл до торента</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Усі файли (*)</translation>
    </message>
    <message>
        <source>Add folder of files to Torrent</source>
        <translation>Додати теку до торента</translation>
    </message>
    <message>
        <source>Basic Settings</source>
        <translation>Основні</translation>
    </message>
    <message>
        <source>Add single file to Torrent</source>
        <translation>Додати файл до торента</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Огляд</translation>
    </message>
    <message>
        <source>Number of Pieces:</source>
        <translation>Кількість частин:</translation>
    </message>
    <message>
        <source>Length of Piece:</source>
        <translation>Розмір частини:</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>Додаткові налаштування</translation>
    </message>
    <message>
        <source>Set Torrent as Private</source>
        <translation>Приватний торент</translation>
    </message>
    <message>
        <source>Enable Super Seeding</source>
        <translation>Увімкнути суперсід</translation>
    </message>
    <message>
        <source>&lt;&lt; Back</source>
        <translation>&lt;&lt; Назад</translation>
    </message>
    <message>
        <source>Next &gt;&gt;</source>
        <translation>Далі &gt;&gt;</translation>
    </message>
</context>
<context>
    <name>EkDvuBt</name>
    <message>
        <source>The BitTorrent session is not running.</source>
        <translation>Сеанс BitTorrent не запущено.</translation>
    </message>
    <message>
        <source>The save folder of this task is not valid: %1</source>
        <translation>Тека завдання неприпустима: %1</translation>
    </message>
    <message>
        <source>Unknown BitTorrent source %1</source>
        <translation>Невідоме джерело BitTorrent %1</translation>
    </message>
    <message>
        <source>The save folder cannot be created: %1</source>
        <translation>Не вдається створити теку: %1</translation>
    </message>
    <message>
        <source>The torrent cannot be added: %1</source>
        <translation>Не вдається додати торент: %1</translation>
    </message>
    <message>
        <source>The torrent cannot be set up: %1</source>
        <translation>Не вдається підготувати торент: %1</translation>
    </message>
    <message>
        <source>The torrent has no metadata.</source>
        <translation>Торент не має метаданих.</translation>
    </message>
    <message>
        <source>Find more downloads at %1</source>
        <translation>Більше завантажень на %1</translation>
    </message>
</context>
<context>
    <name>EkDvuHttpFtpDownloader</name>
    <message>
        <source>Not a valid FTP address.</source>
        <translation>Неприпустима адреса FTP.</translation>
    </message>
    <message>
        <source>The transfer could not be set up.</source>
        <translation>Не вдалося підготувати передавання.</translation>
    </message>
    <message>
        <source>The server answered: %1 %2</source>
        <translation>Відповідь сервера: %1 %2</translation>
    </message>
    <message>
        <source>Not a valid HTTP address: %1</source>
        <translation>Неприпустима адреса HTTP: %1</translation>
    </message>
    <message>
        <source>The server answered with status %1.</source>
        <translation>Сервер відповів кодом стану %1.</translation>
    </message>
    <message>
        <source>Cannot write to %1: %2</source>
        <translation>Не вдається записати до %1: %2</translation>
    </message>
    <message>
        <source>The server ended the transfer early.</source>
        <translation>Сервер передчасно завершив передавання.</translation>
    </message>
    <message>
        <source>the file is not open</source>
        <translation>файл не відкрито</translation>
    </message>
</context>
<context>
    <name>EkExLineEdit</name>
    <message>
        <source>Search...</source>
        <translation>Пошук...</translation>
    </message>
</context>
<context>
    <name>EkInfoDialogClass</name>
    <message>
        <source>OK</source>
        <translation>Гаразд</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
</context>
<context>
    <name>EkNewTaskDialog</name>
    <message>
        <source>New Task</source>
        <translation>Нове завдання</translation>
    </message>
    <message>
        <source>Files in Torrent</source>
        <translation>Файли торента</translation>
    </message>
    <message>
        <source>Torrent Name:</source>
        <translation>Назва торента:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Publisher:</source>
        <translation>Видавець:</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Torrent Creating Program:</source>
        <translation>Створено програмою:</translation>
    </message>
    <message>
        <source>Creation Time:</source>
        <translation>Дата створення:</translation>
    </message>
    <message>
        <source>Original File Name</source>
        <translation>Початкова назва</translation>
    </message>
    <message>
        <source>Saved File Name</source>
        <translation>Назва при збереженні</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>Розмір</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Вибрати все</translation>
    </message>
    <message>
        <source>File Save Path:</source>
        <translation>Зберегти до:</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Огляд</translation>
    </message>
    <message>
        <source>Basic Information</source>
        <translation>Основне</translation>
    </message>
    <message>
        <source>Number of Pieces:</source>
        <translation>Кількість частин:</translation>
    </message>
    <message>
        <source>Length of Piece:</source>
        <translation>Розмір частини:</translation>
    </message>
    <message>
        <source>Info Hash:</source>
        <translation>Хеш:</translation>
    </message>
    <message>
        <source>Magnet Link</source>
        <translation>Magnet-посилання</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Коментар</translation>
    </message>
    <message>
        <source>More Information</source>
        <translation>Докладніше</translation>
    </message>
    <message>
        <source>Trackers</source>
        <translation>Трекери</translation>
    </message>
    <message>
        <source>Tracker Login</source>
        <translation>Вхід на трекер</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Користувач:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Пароль:</translation>
    </message>
    <message>
        <source>DHT Nodes</source>
        <translation>Вузли DHT</translation>
    </message>
    <message>
        <source>Web Seeds</source>
        <translation>Веб-сіди</translation>
    </message>
    <message>
        <source>Start Download</source>
        <translation>Почати завантаження</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Загальні</translation>
    </message>
    <message>
        <source>Referer:</source>
        <translation>Referer:</translation>
    </message>
    <message>
        <source>Save Path:</source>
        <translation>Зберегти до:</translation>
    </message>
    <message>
        <source>Rename:</source>
        <translation>Перейменувати:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Опис:</translation>
    </message>
    <message>
        <source>Authentication</source>
        <translation>Автентифікація</translation>
    </message>
    <message>
        <source>Mirror URLs</source>
        <translation>Дзеркала</translation>
    </message>
    <message>
        <source>Proxy Settings</source>
        <translation>Налаштування проксі</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Тип:</translation>
    </message>
    <message>
        <source>Non Proxy</source>
        <translation>Без проксі</translation>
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
        <translation>Вибрати теку</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Невідомо</translation>
    </message>
    <message>
        <source>New BT Task</source>
        <translation>Нове BT-завдання</translation>
    </message>
    <message>
        <source>%1/%2 File Size - %3 Free Disk Space</source>
        <translation>%1/%2 - вільно %3</translation>
    </message>
    <message>
        <source>File too large. Please check if it is a valid Torrent.</source>
        <translation>Файл завеликий. Це справді торент?</translation>
    </message>
    <message>
        <source>File is empty. Please check if it is a valid Torrent.</source>
        <translation>Файл порожній. Це справді торент?</translation>
    </message>
    <message>
        <source>This is not a valid Torrent file. Please choose another one.</source>
        <translation>Це не торент-файл. Виберіть інший.</translation>
    </message>
    <message>
        <source>Error loading Torrent: %1</source>
        <translation>Помилка завантаження торента: %1</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>Н/Д</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>BT Task Properties</source>
        <translation>Властивості BT-завдання</translation>
    </message>
    <message>
        <source>New HTTP/FTP Task</source>
        <translation>Нове завдання HTTP/FTP</translation>
    </message>
    <message>
        <source>The path you choose does not exist. Please choose another one.</source>
        <translation>Вибраний шлях не існує. Виберіть інший.</translation>
    </message>
    <message>
        <source>Failed to download Torrent. Please try another one.</source>
        <translation>Не вдалося завантажити торент. Спробуйте інший.</translation>
    </message>
    <message>
        <source>This is an incorrect URL. Please check the validity of input URL.</source>
        <translation>Хибний URL. Перевірте адресу.</translation>
    </message>
    <message>
        <source>A file with the same name already exists. Please choose another save path or file name.</source>
        <translation>Файл із такою назвою вже є. Виберіть інший шлях або назву.</translation>
    </message>
    <message>
        <source>One or more mirror URLs are not valid.</source>
        <translation>Одне або кілька дзеркал хибні.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Гаразд</translation>
    </message>
    <message>
        <source>HTTP/FTP Task Properties</source>
        <translation>Властивості завдання HTTP/FTP</translation>
    </message>
    <message>
        <source>List of open proxy servers</source>
        <translation>Список відкритих проксі</translation>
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
        <translation>Гаразд</translation>
    </message>
    <message>
        <source>Save Path:</source>
        <translation>Зберегти до:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Invalid Magnet Link or Info Hash</source>
        <translation>Хибне magnet-посилання або хеш</translation>
    </message>
    <message>
        <source>Invalid Magnet Link</source>
        <translation>Хибне magnet-посилання</translation>
    </message>
    <message>
        <source>Invalid Info Hash</source>
        <translation>Хибний хеш</translation>
    </message>
    <message>
        <source>The save folder cannot be created.</source>
        <translation>Не вдається створити теку.</translation>
    </message>
    <message>
        <source>Download Torrent from URL</source>
        <translation>Завантажити торент за URL</translation>
    </message>
    <message>
        <source>Please enter the URL of a Torrent file:</source>
        <translation>Введіть URL торент-файла:</translation>
    </message>
    <message>
        <source>Download Files from Meta Data</source>
        <translation>Завантаження за метаданими</translation>
    </message>
    <message>
        <source>Please enter a Torrent Magnet Link or Info Hash:</source>
        <translation>Введіть magnet-посилання або хеш:</translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation>Зачекайте</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Завантаження...</translation>
    </message>
    <message>
        <source>Invalid URL</source>
        <translation>Хибний URL</translation>
    </message>
    <message>
        <source>Failed to open file</source>
        <translation>Не вдалося відкрити файл</translation>
    </message>
    <message>
        <source>Failed to download Torrent. Request failed.</source>
        <translation>Не вдалося завантажити торент. Запит не виконано.</translation>
    </message>
    <message>
        <source>Choose save path</source>
        <translation>Вибрати теку</translation>
    </message>
</context>
<context>
    <name>EkPolicingThread</name>
    <message>
        <source>No running task</source>
        <translation>Немає активних завдань</translation>
    </message>
    <message>
        <source>Total downloads - </source>
        <translation>Усього завантажень - </translation>
    </message>
    <message>
        <source>Download rate: </source>
        <translation>Завантаження: </translation>
    </message>
    <message>
        <source>Upload rate: </source>
        <translation>Віддача: </translation>
    </message>
    <message>
        <source>Unfinished download tasks: </source>
        <translation>Незавершених завдань: </translation>
    </message>
    <message>
        <source>Remaining time: </source>
        <translation>Залишилось: </translation>
    </message>
    <message>
        <source>No update</source>
        <translation>Немає оновлень</translation>
    </message>
    <message>
        <source>Update available.</source>
        <translation>Є оновлення.</translation>
    </message>
    <message>
        <source>Update cancelled</source>
        <translation>Оновлення скасовано</translation>
    </message>
    <message>
        <source>Update failed - cannot connect to server.</source>
        <translation>Помилка оновлення - немає зв&apos;язку з сервером.</translation>
    </message>
</context>
<context>
    <name>EkQuickUrlDownloader</name>
    <message>
        <source>Failed to open file</source>
        <translation>Не вдалося відкрити файл</translation>
    </message>
    <message>
        <source>Request failed</source>
        <translation>Запит не виконано</translation>
    </message>
</context>
<context>
    <name>EkScheduleTaskDialog</name>
    <message>
        <source>Schedule Task</source>
        <translation>Завдання за розкладом</translation>
    </message>
    <message>
        <source>Turn off computer after download finish</source>
        <translation>Вимкнути комп&apos;ютер після завантаження</translation>
    </message>
    <message>
        <source>Schedule a timed task</source>
        <translation>Запланувати завдання</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>год</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>хв</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Гаразд</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Turn off computer</source>
        <translation>Вимкнути комп&apos;ютер</translation>
    </message>
    <message>
        <source>Log off</source>
        <translation>Вийти з системи</translation>
    </message>
    <message>
        <source>Start all downloads</source>
        <translation>Запустити всі завантаження</translation>
    </message>
    <message>
        <source>Pause all downloads</source>
        <translation>Призупинити всі завантаження</translation>
    </message>
    <message>
        <source>Stop all downloads</source>
        <translation>Зупинити всі завантаження</translation>
    </message>
    <message>
        <source>Task will be started after the time expires.
Current Time: </source>
        <translation>Завдання почнеться після спливання часу.
Поточний час: </translation>
    </message>
</context>
<context>
    <name>EkTaskFiles</name>
    <message>
        <source>%1
This is a program or a launcher: opening it runs it. Please scan it before opening. Open it now?</source>
        <translation>%1
Це програма або засіб запуску: відкриття запустить її. Спершу перевірте її. Відкрити зараз?</translation>
    </message>
    <message>
        <source>This task is corrupted. Torrent cannot be exported.</source>
        <translation>Завдання пошкоджено. Експорт торента неможливий.</translation>
    </message>
    <message>
        <source>The torrent could not be saved to %1: %2</source>
        <translation>Не вдалося зберегти торент у %1: %2</translation>
    </message>
</context>
<context>
    <name>EkTaskRecords</name>
    <message>
        <source>The torrent file cannot be copied into the program&apos;s data folder.</source>
        <translation>Не вдається скопіювати торент до теки даних програми.</translation>
    </message>
    <message>
        <source>The task cannot be stored.</source>
        <translation>Не вдається зберегти завдання.</translation>
    </message>
    <message>
        <source>It is NOT a valid Torrent file. Please choose another one.</source>
        <translation>Це НЕ торент-файл. Виберіть інший.</translation>
    </message>
    <message>
        <source>The save path of this task lies outside the chosen folder.</source>
        <translation>Шлях завдання поза вибраною текою.</translation>
    </message>
</context>
<context>
    <name>EkToolbarSearch</name>
    <message>
        <source>Search...</source>
        <translation>Пошук...</translation>
    </message>
    <message>
        <source>No Search Records</source>
        <translation>Немає історії пошуку</translation>
    </message>
    <message>
        <source>Clear Search History</source>
        <translation>Очистити історію пошуку</translation>
    </message>
</context>
<context>
    <name>EkTorrentGenResultsDialog</name>
    <message>
        <source>New Torrent</source>
        <translation>Новий торент</translation>
    </message>
    <message>
        <source>Torrent Generation Results</source>
        <translation>Результат створення торента</translation>
    </message>
    <message>
        <source>Torrent Path:</source>
        <translation>Шлях торента:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Відкрити теку</translation>
    </message>
    <message>
        <source>Info Hash:</source>
        <translation>Хеш:</translation>
    </message>
    <message>
        <source>Magnet Link:</source>
        <translation>Magnet-посилання:</translation>
    </message>
    <message>
        <source>Start seeding automatically</source>
        <translation>Одразу почати роздачу</translation>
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
        <translation>Торент уже створюється. Почніть наступний після нього.</translation>
    </message>
</context>
<context>
    <name>EkTorrentGenerator</name>
    <message>
        <source>The file or folder to make the torrent from does not exist: %1</source>
        <translation>Файл або тека для торента не існує: %1</translation>
    </message>
    <message>
        <source>No path was given for the torrent file.</source>
        <translation>Не вказано шлях торент-файла.</translation>
    </message>
    <message>
        <source>The piece length %1 is not valid.</source>
        <translation>Розмір частини %1 неприпустимий.</translation>
    </message>
    <message>
        <source>There are no files to put into the torrent in %1.</source>
        <translation>У %1 немає файлів для торента.</translation>
    </message>
    <message>
        <source>The files in %1 are all empty.</source>
        <translation>Усі файли в %1 порожні.</translation>
    </message>
    <message>
        <source>Cannot read the files of %1: %2</source>
        <translation>Не вдається прочитати файли %1: %2</translation>
    </message>
    <message>
        <source>Cannot write the torrent file %1: %2</source>
        <translation>Не вдається записати торент %1: %2</translation>
    </message>
    <message>
        <source>The torrent cannot be made: %1</source>
        <translation>Не вдається створити торент: %1</translation>
    </message>
    <message>
        <source>The torrent cannot be made.</source>
        <translation>Не вдається створити торент.</translation>
    </message>
    <message>
        <source>Cannot read the torrent file %1.</source>
        <translation>Не вдається прочитати торент %1.</translation>
    </message>
    <message>
        <source>The torrent file %1 cannot be read: %2</source>
        <translation>Торент %1 не читається: %2</translation>
    </message>
</context>
<context>
    <name>EkWebFrameTalker</name>
    <message>
        <source>Search</source>
        <translation>Пошук</translation>
    </message>
    <message>
        <source>P2P Files</source>
        <translation>P2P-файли</translation>
    </message>
    <message>
        <source>Web Videos</source>
        <translation>Веб-відео</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Домівка</translation>
    </message>
    <message>
        <source>More Searches</source>
        <translation>Ще пошук</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>Попередня</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Наступна</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Назва</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Джерело</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Категорія</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Розмір</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Угору</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Музика</translation>
    </message>
    <message>
        <source>Share File</source>
        <translation>Поділитися файлом</translation>
    </message>
    <message>
        <source>Record Video</source>
        <translation>Записати відео</translation>
    </message>
    <message>
        <source>Convert Video</source>
        <translation>Конвертувати відео</translation>
    </message>
    <message>
        <source>Share Video</source>
        <translation>Поділитися відео</translation>
    </message>
    <message>
        <source>Record Audio</source>
        <translation>Записувати звук</translation>
    </message>
    <message>
        <source>Convert Audio</source>
        <translation>Конвертувати аудіо</translation>
    </message>
    <message>
        <source>Forum</source>
        <translation>Форум</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Контакти</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Швидкість</translation>
    </message>
    <message>
        <source>Seeds</source>
        <translation>Сіди</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Користувачі</translation>
    </message>
    <message>
        <source>Save as MP4</source>
        <translation>Зберегти як MP4</translation>
    </message>
    <message>
        <source>Save as MP3</source>
        <translation>Зберегти як MP3</translation>
    </message>
    <message>
        <source>Please enter web video URL</source>
        <translation>Введіть URL веб-відео</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Завантаження</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>Play Video</source>
        <translation>Дивитися відео</translation>
    </message>
    <message>
        <source>Download Video</source>
        <translation>Завантажити відео</translation>
    </message>
    <message>
        <source>Play Music</source>
        <translation>Слухати музику</translation>
    </message>
    <message>
        <source>Download Music</source>
        <translation>Завантажити музику</translation>
    </message>
    <message>
        <source>Please enter web video URL (?):</source>
        <translation>Введіть URL веб-відео (?):</translation>
    </message>
    <message>
        <source>Enter a valid web video URL</source>
        <translation>Введіть правильний URL веб-відео</translation>
    </message>
    <message>
        <source>Please confirm you are over 18 years old</source>
        <translation>Підтвердіть, що вам більше 18 років</translation>
    </message>
    <message>
        <source>Search locked</source>
        <translation>Пошук заблоковано</translation>
    </message>
    <message>
        <source>View more</source>
        <translation>Докладніше</translation>
    </message>
    <message>
        <source>Require login. Click &apos;View more&apos; for details.</source>
        <translation>Потрібен вхід. Натисніть «Докладніше».</translation>
    </message>
    <message>
        <source>No suitable results? Click here for more searches.</source>
        <translation>Немає відповідних результатів? Натисніть тут для інших пошуків.</translation>
    </message>
    <message>
        <source>Failed to connect to server. Please try it again later.</source>
        <translation>Немає зв&apos;язку з сервером. Спробуйте пізніше.</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Усе</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Відео</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Аудіо</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Ігри</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Програми</translation>
    </message>
    <message>
        <source>Book</source>
        <translation>Книги</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Зображення</translation>
    </message>
    <message>
        <source>TV</source>
        <translation>ТБ</translation>
    </message>
    <message>
        <source>Anime</source>
        <translation>Аніме</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Інше</translation>
    </message>
    <message>
        <source>Unable to connect to server</source>
        <translation>Немає зв&apos;язку з сервером</translation>
    </message>
    <message>
        <source>Make Your Comment</source>
        <translation>Залиште коментар</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Сайт</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Оцінка</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Коментар</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Надіслати</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Завантаження</translation>
    </message>
    <message>
        <source>Request timeout</source>
        <translation>Час очікування вичерпано</translation>
    </message>
    <message>
        <source>Comment after downloading finish</source>
        <translation>Коментуйте після завантаження</translation>
    </message>
    <message>
        <source>Request failed</source>
        <translation>Запит не виконано</translation>
    </message>
    <message>
        <source>User comments and ratings</source>
        <translation>Коментарі та оцінки</translation>
    </message>
    <message>
        <source>No comment</source>
        <translation>Немає коментарів</translation>
    </message>
    <message>
        <source>Already made a comment</source>
        <translation>Ви вже залишили коментар</translation>
    </message>
    <message>
        <source>Movie</source>
        <translation>Фільми</translation>
    </message>
    <message>
        <source>The selected content has been locked for parental control.</source>
        <translation>Вибраний вміст заблоковано батьківським контролем.</translation>
    </message>
    <message>
        <source>Your input keywords are filtered by parental control.</source>
        <translation>Ваші слова пошуку відфільтровано батьківським контролем.</translation>
    </message>
    <message>
        <source>Please upgrade to a newer version for better results.</source>
        <translation>Оновіться до нової версії для кращих результатів.</translation>
    </message>
    <message>
        <source>The video page could not be read in time. Please try again later.</source>
        <translation>Не вдалося вчасно прочитати сторінку відео. Спробуйте пізніше.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Status</source>
        <translation>Стан</translation>
    </message>
    <message>
        <source>Task Name</source>
        <translation>Завдання</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Розмір</translation>
    </message>
    <message>
        <source>Completion Progress</source>
        <translation>Поступ</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Завантаження</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Віддача</translation>
    </message>
    <message>
        <source>Sources</source>
        <translation>Джерела</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Queue</source>
        <translation>Черга</translation>
    </message>
    <message>
        <source>Time Left</source>
        <translation>Залишилось</translation>
    </message>
    <message>
        <source>Time Elapsed</source>
        <translation>Минуло</translation>
    </message>
    <message>
        <source>Creation Time</source>
        <translation>Створено</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Загальні</translation>
    </message>
    <message>
        <source>Downloaded:</source>
        <translation>Завантажено:</translation>
    </message>
    <message>
        <source>Availability:</source>
        <translation>Доступність:</translation>
    </message>
    <message>
        <source>Distributed Copies:</source>
        <translation>Розподілені копії:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Enable Super Seeding</source>
        <translation>Увімкнути суперсід</translation>
    </message>
    <message>
        <source>Download Limit:</source>
        <translation>Ліміт завантаження:</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>Без обмежень</translation>
    </message>
    <message>
        <source>Upload Limit:</source>
        <translation>Ліміт віддачі:</translation>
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
        <translation>Зберегти до:</translation>
    </message>
    <message>
        <source>Page:</source>
        <translation>Сторінка:</translation>
    </message>
    <message>
        <source>Saved File Name</source>
        <translation>Назва при збереженні</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Поступ</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Пріоритет</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Перегляд</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Вибрати все</translation>
    </message>
    <message>
        <source>Peers</source>
        <translation>Піри</translation>
    </message>
    <message>
        <source>Peer IP Address</source>
        <translation>IP-адреса піра</translation>
    </message>
    <message>
        <source>Peer Status</source>
        <translation>Стан піра</translation>
    </message>
    <message>
        <source>Peer Type</source>
        <translation>Тип піра</translation>
    </message>
    <message>
        <source>Peer Client</source>
        <translation>Клієнт піра</translation>
    </message>
    <message>
        <source>Peer Source</source>
        <translation>Джерело піра</translation>
    </message>
    <message>
        <source>Peer Progress</source>
        <translation>Поступ піра</translation>
    </message>
    <message>
        <source>Download Rate</source>
        <translation>Швидкість завантаження</translation>
    </message>
    <message>
        <source>Upload Rate</source>
        <translation>Швидкість віддачі</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Завантажено</translation>
    </message>
    <message>
        <source>Uploaded</source>
        <translation>Віддано</translation>
    </message>
    <message>
        <source>Download Limit</source>
        <translation>Ліміт завантаження</translation>
    </message>
    <message>
        <source>Upload Limit</source>
        <translation>Ліміт віддачі</translation>
    </message>
    <message>
        <source>User Comments</source>
        <translation>Коментарі</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Статистика</translation>
    </message>
    <message>
        <source>Current Task</source>
        <translation>Поточне завдання</translation>
    </message>
    <message>
        <source>State:</source>
        <translation>Стан:</translation>
    </message>
    <message>
        <source>Download Rate:</source>
        <translation>Швидкість завантаження:</translation>
    </message>
    <message>
        <source>Connections:</source>
        <translation>З&apos;єднання:</translation>
    </message>
    <message>
        <source>Active Time:</source>
        <translation>Час роботи:</translation>
    </message>
    <message>
        <source>Backup Trackers:</source>
        <translation>Резервні трекери:</translation>
    </message>
    <message>
        <source>Total Size:</source>
        <translation>Загальний розмір:</translation>
    </message>
    <message>
        <source>Upload Rate:</source>
        <translation>Швидкість віддачі:</translation>
    </message>
    <message>
        <source>Uploaded:</source>
        <translation>Віддано:</translation>
    </message>
    <message>
        <source>Seeds:</source>
        <translation>Сіди:</translation>
    </message>
    <message>
        <source>Seeding Time:</source>
        <translation>Час роздачі:</translation>
    </message>
    <message>
        <source>Next Announce:</source>
        <translation>Наст. анонс:</translation>
    </message>
    <message>
        <source>Download Size:</source>
        <translation>Обсяг завантаження:</translation>
    </message>
    <message>
        <source>Corrupted:</source>
        <translation>Пошкоджено:</translation>
    </message>
    <message>
        <source>Wasted:</source>
        <translation>Втрачено:</translation>
    </message>
    <message>
        <source>Peers:</source>
        <translation>Піри:</translation>
    </message>
    <message>
        <source>Private Torrent:</source>
        <translation>Приватний торент:</translation>
    </message>
    <message>
        <source>Current Tracker:</source>
        <translation>Поточний трекер:</translation>
    </message>
    <message>
        <source>Global Statistics</source>
        <translation>Загальна статистика</translation>
    </message>
    <message>
        <source>Listening Port:</source>
        <translation>Порт:</translation>
    </message>
    <message>
        <source>Cache Size:</source>
        <translation>Розмір кешу:</translation>
    </message>
    <message>
        <source>Active DHT Nodes:</source>
        <translation>Активних вузлів DHT:</translation>
    </message>
    <message>
        <source>Read Cache Hits:</source>
        <translation>Влучань кешу (читання):</translation>
    </message>
    <message>
        <source>Number of Connections:</source>
        <translation>Кількість з&apos;єднань:</translation>
    </message>
    <message>
        <source>Write Cache Hits:</source>
        <translation>Влучань кешу (запис):</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>Назва файла:</translation>
    </message>
    <message>
        <source>Preview:</source>
        <translation>Перегляд:</translation>
    </message>
    <message>
        <source>File SHA-1 Hash:</source>
        <translation>SHA-1 файла:</translation>
    </message>
    <message>
        <source>URL Host Location:</source>
        <translation>Розташування хоста:</translation>
    </message>
    <message>
        <source>Source URLs</source>
        <translation>Вихідні URL</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Завантаження...</translation>
    </message>
    <message>
        <source>background-color: qlineargradient(spread:pad, x1:1, y1:1, x2:1, y2:0, stop:0 rgba(14, 66, 95, 255), stop:1 rgba(255, 255, 255, 255));</source>
        <translation>background-color: qlineargradient(spread:pad, x1:1, y1:1, x2:1, y2:0, stop:0 rgba(14, 66, 95, 255), stop:1 rgba(255, 255, 255, 255));</translation>
    </message>
    <message>
        <source>All Tasks</source>
        <translation>Усі завдання</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Завантажується</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Завершено</translation>
    </message>
    <message>
        <source>Sharing</source>
        <translation>Роздача</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Пошук</translation>
    </message>
    <message>
        <source>Popular Downloads</source>
        <translation>Популярне</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Обране</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Довідка</translation>
    </message>
    <message>
        <source>My Library</source>
        <translation>Моя бібліотека</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Дата зміни</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Опис</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Додати</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Вилучити</translation>
    </message>
    <message>
        <source>&amp;Tasks</source>
        <translation>&amp;Завдання</translation>
    </message>
    <message>
        <source>BT Download</source>
        <translation>BT-завантаження</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Параметри</translation>
    </message>
    <message>
        <source>Bandwidth Limit Mode</source>
        <translation>Режим швидкості</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Довідка</translation>
    </message>
    <message>
        <source>&amp;Languages</source>
        <translation>&amp;Мови</translation>
    </message>
    <message>
        <source>&amp;Utility Tools</source>
        <translation>&amp;Утиліти</translation>
    </message>
    <message>
        <source>Main Toolbar</source>
        <translation>Основна панель</translation>
    </message>
    <message>
        <source>Search Bar</source>
        <translation>Панель пошуку</translation>
    </message>
    <message>
        <source>Speed Display Panel</source>
        <translation>Панель швидкості</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>Завдання</translation>
    </message>
    <message>
        <source>Utility Tools</source>
        <translation>Утиліти</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Вихід</translation>
    </message>
    <message>
        <source>About Dorvu</source>
        <translation>Про Dorvu</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Контакти</translation>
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
        <translation>Запустити завдання</translation>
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
        <translation>Зупинити завдання</translation>
    </message>
    <message>
        <source>F10</source>
        <translation>F10</translation>
    </message>
    <message>
        <source>Delete Task Only</source>
        <translation>Вилучити лише завдання</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Вилучити</translation>
    </message>
    <message>
        <source>Delete task</source>
        <translation>Вилучити завдання</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Домівка</translation>
    </message>
    <message>
        <source>HTTP/FTP Download</source>
        <translation>Завантаження HTTP/FTP</translation>
    </message>
    <message>
        <source>Ctrl+H</source>
        <translation>Ctrl+H</translation>
    </message>
    <message>
        <source>Create New Torrent</source>
        <translation>Створити новий торент</translation>
    </message>
    <message>
        <source>Create Torrent</source>
        <translation>Створити торент</translation>
    </message>
    <message>
        <source>Ctrl+T</source>
        <translation>Ctrl+T</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Налаштування</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>На весь екран</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Перевірити оновлення</translation>
    </message>
    <message>
        <source>Convert Audio/Video</source>
        <translation>Конвертувати аудіо/відео</translation>
    </message>
    <message>
        <source>Capture Audio/Video</source>
        <translation>Запис аудіо/відео</translation>
    </message>
    <message>
        <source>Play MP4/FLV Video</source>
        <translation>Відтворити MP4/FLV</translation>
    </message>
    <message>
        <source>Open Torrent File</source>
        <translation>Відкрити торент-файл</translation>
    </message>
    <message>
        <source>Open Torrent URL</source>
        <translation>Відкрити URL торента</translation>
    </message>
    <message>
        <source>Ctrl+U</source>
        <translation>Ctrl+U</translation>
    </message>
    <message>
        <source>Open Magnet Link</source>
        <translation>Відкрити magnet-посилання</translation>
    </message>
    <message>
        <source>Ctrl+M</source>
        <translation>Ctrl+M</translation>
    </message>
    <message>
        <source>Download Folder</source>
        <translation>Тека завантажень</translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation>Ctrl+Z</translation>
    </message>
    <message>
        <source>Move Up Queue</source>
        <translation>Вище в черзі</translation>
    </message>
    <message>
        <source>Move Down Queue</source>
        <translation>Нижче в черзі</translation>
    </message>
    <message>
        <source>Search BT Resources</source>
        <translation>Шукати BT-ресурси</translation>
    </message>
    <message>
        <source>Search Web Videos</source>
        <translation>Шукати відео в мережі</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Verify File Integrity</source>
        <translation>Перевірити цілісність</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Властивості</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Відкрити файл</translation>
    </message>
    <message>
        <source>Open Containing Folder</source>
        <translation>Відкрити теку</translation>
    </message>
    <message>
        <source>Increase Priority</source>
        <translation>Підвищити пріоритет</translation>
    </message>
    <message>
        <source>Decrease Priority</source>
        <translation>Знизити пріоритет</translation>
    </message>
    <message>
        <source>Look Up for Location</source>
        <translation>Визначити розташування</translation>
    </message>
    <message>
        <source>Block Peer</source>
        <translation>Заблокувати піра</translation>
    </message>
    <message>
        <source>IP Filter</source>
        <translation>IP-фільтр</translation>
    </message>
    <message>
        <source>Recheck Files</source>
        <translation>Перевірити файли знову</translation>
    </message>
    <message>
        <source>Reannounce Tracker</source>
        <translation>Анонсувати трекеру</translation>
    </message>
    <message>
        <source>Move to Top</source>
        <translation>На початок</translation>
    </message>
    <message>
        <source>Move to Bottom</source>
        <translation>У кінець</translation>
    </message>
    <message>
        <source>Delete Task and Files</source>
        <translation>Вилучити завдання і файли</translation>
    </message>
    <message>
        <source>Ctrl+D</source>
        <translation>Ctrl+D</translation>
    </message>
    <message>
        <source>Web Image Download</source>
        <translation>Завантаження зображень</translation>
    </message>
    <message>
        <source>Show Floating Window</source>
        <translation>Плаваюче вікно</translation>
    </message>
    <message>
        <source>Run at System Startup</source>
        <translation>Запуск зі стартом системи</translation>
    </message>
    <message>
        <source>Monitor Clipboard</source>
        <translation>Стежити за буфером обміну</translation>
    </message>
    <message>
        <source>Tell a Friend</source>
        <translation>Розповісти другові</translation>
    </message>
    <message>
        <source>Link to Us</source>
        <translation>Посилання на нас</translation>
    </message>
    <message>
        <source>FAQs</source>
        <translation>Питання й відповіді</translation>
    </message>
    <message>
        <source>Show Dorvu</source>
        <translation>Показати Dorvu</translation>
    </message>
    <message>
        <source>Start All Tasks</source>
        <translation>Запустити всі завдання</translation>
    </message>
    <message>
        <source>Pause All Tasks</source>
        <translation>Призупинити всі завдання</translation>
    </message>
    <message>
        <source>Stop All Tasks</source>
        <translation>Зупинити всі завдання</translation>
    </message>
    <message>
        <source>Low Bandwidth</source>
        <translation>Низька швидкість</translation>
    </message>
    <message>
        <source>Medium Bandwidth</source>
        <translation>Середня швидкість</translation>
    </message>
    <message>
        <source>High Bandwidth</source>
        <translation>Висока швидкість</translation>
    </message>
    <message>
        <source>Auto Mode</source>
        <translation>Автоматичний режим</translation>
    </message>
    <message>
        <source>Schedule Task</source>
        <translation>Завдання за розкладом</translation>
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
        <translation>Показати/сховати Dorvu</translation>
    </message>
    <message>
        <source>My Recent Documents</source>
        <translation>Недавні документи</translation>
    </message>
    <message>
        <source>My Documents</source>
        <translation>Мої документи</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Стільниця</translation>
    </message>
    <message>
        <source>/</source>
        <translation>/</translation>
    </message>
    <message>
        <source>User Home Folder</source>
        <translation>Домашня тека</translation>
    </message>
    <message>
        <source>Prompt on Task Completion</source>
        <translation>Повідомляти про завершення</translation>
    </message>
    <message>
        <source>Export Torrent</source>
        <translation>Експорт торента</translation>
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
        <translation>Повідомити про помилку</translation>
    </message>
    <message>
        <source>Search Page</source>
        <translation>Сторінка пошуку</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>Unblock All IP</source>
        <translation>Розблокувати всі IP</translation>
    </message>
    <message>
        <source>Preview Media File</source>
        <translation>Перегляд медіафайла</translation>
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
        <translation>Ще пошук...</translation>
    </message>
    <message>
        <source>Add Tracker</source>
        <translation>Додати трекер</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копіювати</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>Reset All</source>
        <translation>Скинути все</translation>
    </message>
    <message>
        <source>Video Download</source>
        <translation>Завантаження відео</translation>
    </message>
    <message>
        <source>Alt+V</source>
        <translation>Alt+V</translation>
    </message>
    <message>
        <source>Convert to MP4</source>
        <translation>Конвертувати в MP4</translation>
    </message>
    <message>
        <source>Convert to MP3</source>
        <translation>Конвертувати в MP3</translation>
    </message>
    <message>
        <source>Convert to iPhone/iPod Video</source>
        <translation>Конвертувати для iPhone/iPod</translation>
    </message>
    <message>
        <source>Abort Conversion</source>
        <translation>Перервати конвертування</translation>
    </message>
    <message>
        <source>Remove Nonexistent Tasks</source>
        <translation>Вилучити неіснуючі завдання</translation>
    </message>
    <message>
        <source>Search Music</source>
        <translation>Шукати музику</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Відкрити</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Відкрити теку</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Додати...</translation>
    </message>
    <message>
        <source>Add Category</source>
        <translation>Додати категорію</translation>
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
        <translation>Вставити</translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>Resources</source>
        <translation>Ресурси</translation>
    </message>
    <message>
        <source>Download Web Images</source>
        <translation>Завантажити зображення</translation>
    </message>
    <message>
        <source>Download Video</source>
        <translation>Завантажити відео</translation>
    </message>
    <message>
        <source>New Task</source>
        <translation>Нове завдання</translation>
    </message>
    <message>
        <source>Delete Task</source>
        <translation>Вилучити завдання</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Теки</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Stream Encryption Mode</source>
        <translation>Режим шифрування</translation>
    </message>
    <message>
        <source>Cancel Scheduled Task</source>
        <translation>Скасувати розклад</translation>
    </message>
    <message>
        <source>Task Scheduled</source>
        <translation>Завдання заплановано</translation>
    </message>
    <message>
        <source>Turn off computer after download finish</source>
        <translation>Вимкнути комп&apos;ютер після завантаження</translation>
    </message>
    <message>
        <source>Turn off computer</source>
        <translation>Вимкнути комп&apos;ютер</translation>
    </message>
    <message>
        <source>Log off</source>
        <translation>Вийти з системи</translation>
    </message>
    <message>
        <source>Start all tasks</source>
        <translation>Запустити всі завдання</translation>
    </message>
    <message>
        <source>Pause all tasks</source>
        <translation>Призупинити всі завдання</translation>
    </message>
    <message>
        <source>Stop all tasks</source>
        <translation>Зупинити всі завдання</translation>
    </message>
    <message>
        <source>Pravel NOT found on your machine. Do you want to download and install it?</source>
        <translation>Pravel НЕ знайдено на комп&apos;ютері. Завантажити й установити?</translation>
    </message>
    <message>
        <source>Reset all settings</source>
        <translation>Скинути всі налаштування</translation>
    </message>
    <message>
        <source>Are you sure to reset all Dorvu settings?
Press [Yes] to continue or [No] to cancel.</source>
        <translation>Скинути всі налаштування Dorvu?
Натисніть [Так], щоб продовжити, або [Ні] для скасування.</translation>
    </message>
    <message>
        <source>Convert Audio/Video (Express)</source>
        <translation>Конвертувати аудіо/відео (швидко)</translation>
    </message>
    <message>
        <source>Advanced...</source>
        <translation>Додатково...</translation>
    </message>
    <message>
        <source>This task is corrupted. Torrent cannot be exported.</source>
        <translation>Завдання пошкоджено. Експорт торента неможливий.</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Зберегти як</translation>
    </message>
    <message>
        <source>Torrent (*.torrent);;All Files (*)</source>
        <translation>Торент (*.torrent);;Усі файли (*)</translation>
    </message>
    <message>
        <source>Add Tracker URL</source>
        <translation>Додати URL трекера</translation>
    </message>
    <message>
        <source>Tracker URL</source>
        <translation>URL трекера</translation>
    </message>
    <message>
        <source>Open Torrent file</source>
        <translation>Відкрити торент-файл</translation>
    </message>
    <message>
        <source>Hide Dorvu</source>
        <translation>Сховати Dorvu</translation>
    </message>
    <message>
        <source>Update Notification</source>
        <translation>Сповіщення про оновлення</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Помилка</translation>
    </message>
    <message>
        <source>The file to convert is missing.</source>
        <translation>Файл для конвертування відсутній.</translation>
    </message>
    <message>
        <source>The folder cannot be written to.</source>
        <translation>Запис до теки неможливий.</translation>
    </message>
    <message>
        <source>Conversion failed</source>
        <translation>Помилка конвертування</translation>
    </message>
    <message>
        <source>The encoder could not be started.</source>
        <translation>Не вдалося запустити кодувальник.</translation>
    </message>
    <message>
        <source>The encoder was ended before it finished.</source>
        <translation>Кодувальник завершився передчасно.</translation>
    </message>
    <message>
        <source>The encoder ended with code %1.</source>
        <translation>Кодувальник завершився з кодом %1.</translation>
    </message>
    <message>
        <source>The encoder wrote nothing.</source>
        <translation>Кодувальник нічого не записав.</translation>
    </message>
    <message>
        <source>The converted file could not be named.</source>
        <translation>Не вдалося назвати сконвертований файл.</translation>
    </message>
    <message>
        <source>Conversion aborted</source>
        <translation>Конвертування перервано</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Аудіо</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Відео</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Програми</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Архіви</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Документи</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Зображення</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Ігри</translation>
    </message>
    <message>
        <source>Web</source>
        <translation>Веб</translation>
    </message>
    <message>
        <source>New category</source>
        <translation>Нова категорія</translation>
    </message>
    <message>
        <source>Bookmark a website</source>
        <translation>Додати сайт до закладок</translation>
    </message>
    <message>
        <source>Website URL</source>
        <translation>URL сайту</translation>
    </message>
    <message>
        <source>It is an incorrect URL. Please try another one.</source>
        <translation>Хибний URL. Спробуйте інший.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Назва</translation>
    </message>
    <message>
        <source>Website name</source>
        <translation>Назва сайту</translation>
    </message>
    <message>
        <source>Add files to library</source>
        <translation>Додати файли до бібліотеки</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Усі файли (*)</translation>
    </message>
    <message>
        <source>Are you sure to delete this category?</source>
        <translation>Вилучити цю категорію?</translation>
    </message>
    <message>
        <source>The folder of this task cannot be found. Connect the disk that holds it, then start the task again.</source>
        <translation>Теку завдання не знайдено. Під&apos;єднайте диск і запустіть завдання знову.</translation>
    </message>
    <message>
        <source>Delete both task and files? Press OK to confirm.</source>
        <translation>Вилучити завдання і файли? Натисніть «Гаразд» для підтвердження.</translation>
    </message>
    <message>
        <source>A task with the same path already exists. This task cannot be added.</source>
        <translation>Завдання з таким шляхом уже є. Додати його не можна.</translation>
    </message>
    <message>
        <source>The same Torrent already exists. Please choose another one.</source>
        <translation>Такий торент уже є. Виберіть інший.</translation>
    </message>
    <message>
        <source>It is an invalid Torrent link. Please try another one.</source>
        <translation>Хибне посилання на торент. Спробуйте інше.</translation>
    </message>
    <message>
        <source>Invalid Magnet Link. Please try another one.</source>
        <translation>Хибне magnet-посилання. Спробуйте інше.</translation>
    </message>
    <message>
        <source>This is an invalid Info Hash. Please try another one.</source>
        <translation>Хибний хеш. Спробуйте інший.</translation>
    </message>
    <message>
        <source>It is NOT a valid Torrent file. Please choose another one.</source>
        <translation>Це НЕ торент-файл. Виберіть інший.</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Завантаження</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Призупинено</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Зупинено</translation>
    </message>
    <message>
        <source>Seeding</source>
        <translation>Роздача</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>Перевірка</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>Конвертування</translation>
    </message>
    <message>
        <source>Not exist</source>
        <translation>Не існує</translation>
    </message>
    <message>
        <source>No virus-scan program is set.</source>
        <translation>Антивірус не задано.</translation>
    </message>
    <message>
        <source>The virus-scan program %1 could not be started.</source>
        <translation>Не вдалося запустити антивірус %1.</translation>
    </message>
    <message>
        <source>Failure Reason:</source>
        <translation>Причина збою:</translation>
    </message>
    <message>
        <source>These files are still being seeded and were not converted:
%1

A torrent&apos;s file can be converted once seeding has ended; seeding ends at the share ratio or seeding time set in the settings.</source>
        <translation>Ці файли все ще роздаються і не були перетворені:
%1

Файл торента можна перетворити після завершення роздачі; роздача завершується після досягнення рейтингу або часу роздачі, заданих у налаштуваннях.</translation>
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
        <translation>&lt;p&gt;Dorvu — універсальна програма для завантаження та обміну файлами через HTTP, FTP і BitTorrent.&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>WebView</name>
    <message>
        <source>Print Document</source>
        <translation>Друк документа</translation>
    </message>
</context>
</TS>
