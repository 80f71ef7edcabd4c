<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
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
    <name>Gessik::EkAnnotationDialog</name>
    <message>
        <source>Screen Image Annotation</source>
        <translation>Аннотации на экране</translation>
    </message>
    <message>
        <source>Annotation Images: (Double-click selected image to show or hide on screen)</source>
        <translation>Изображения: (двойной щелчок показывает или скрывает на экране)</translation>
    </message>
    <message>
        <source>Add Images</source>
        <translation>Добавить изображения</translation>
    </message>
    <message>
        <source>Remove Images</source>
        <translation>Удалить изображения</translation>
    </message>
    <message>
        <source>Select Transparency Color</source>
        <translation>Цвет прозрачности</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Auto Mode</source>
        <translation>Авто</translation>
    </message>
    <message>
        <source>Add annotation images</source>
        <translation>Добавить изображения аннотаций</translation>
    </message>
    <message>
        <source>Image Files (*.bmp *.png *.gif *.jpg *.jpeg *.svg *.tiff *.mng *.pbm *.pgm *.ppm *.xbm *.xpm);;All Files (*)</source>
        <translation>Изображения (*.bmp *.png *.gif *.jpg *.jpeg *.svg *.tiff *.mng *.pbm *.pgm *.ppm *.xbm *.xpm);;Все файлы (*)</translation>
    </message>
</context>
<context>
    <name>Gessik::EkNewRecord</name>
    <message>
        <source>New Recording Task</source>
        <translation>Новая запись</translation>
    </message>
    <message>
        <source>Capture Type:</source>
        <translation>Тип записи:</translation>
    </message>
    <message>
        <source>Desktop Video</source>
        <translation>Видео рабочего стола</translation>
    </message>
    <message>
        <source>Camera Video</source>
        <translation>Видео с камеры</translation>
    </message>
    <message>
        <source>Desktop/Microphone Sound</source>
        <translation>Звук системы/микрофона</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>Audio Input:</source>
        <translation>Аудиовход:</translation>
    </message>
    <message>
        <source>Capture Size:</source>
        <translation>Размер области:</translation>
    </message>
    <message>
        <source>Save Path:</source>
        <translation>Сохранить в:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Длительность:</translation>
    </message>
    <message>
        <source>Others:</source>
        <translation>Прочее:</translation>
    </message>
    <message>
        <source>Hide window on recording</source>
        <translation>Скрыть окно при записи</translation>
    </message>
    <message>
        <source>Open containing folder after finish</source>
        <translation>Открыть папку после записи</translation>
    </message>
    <message>
        <source>Play media file after finish</source>
        <translation>Воспроизвести после записи</translation>
    </message>
    <message>
        <source>Video Settings</source>
        <translation>Видео</translation>
    </message>
    <message>
        <source>Compression Quality:</source>
        <translation>Качество сжатия:</translation>
    </message>
    <message>
        <source>Capture Frame Rate:</source>
        <translation>Частота кадров:</translation>
    </message>
    <message>
        <source>frames/s</source>
        <translation>кадр/с</translation>
    </message>
    <message>
        <source>Synchronization:</source>
        <translation>Синхронизация:</translation>
    </message>
    <message>
        <source>Audio/Video interleave interval</source>
        <translation>Интервал чередования аудио/видео</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>с</translation>
    </message>
    <message>
        <source>Capture cursor</source>
        <translation>Записывать курсор</translation>
    </message>
    <message>
        <source>Capture transparent window</source>
        <translation>Записывать прозрачные окна</translation>
    </message>
    <message>
        <source>Audio Settings</source>
        <translation>Аудио</translation>
    </message>
    <message>
        <source>Sample Frequency:</source>
        <translation>Частота дискретизации:</translation>
    </message>
    <message>
        <source>Hz</source>
        <translation>Hz</translation>
    </message>
    <message>
        <source>Bits/sample:</source>
        <translation>Бит/отсчёт:</translation>
    </message>
    <message>
        <source>bits</source>
        <translation>бит</translation>
    </message>
    <message>
        <source>Channels:</source>
        <translation>Каналы:</translation>
    </message>
    <message>
        <source>Delay Audio:</source>
        <translation>Задержка звука:</translation>
    </message>
    <message>
        <source>Record Audio Volume:</source>
        <translation>Громкость записи:</translation>
    </message>
    <message>
        <source>Record Audio</source>
        <translation>Записывать звук</translation>
    </message>
    <message>
        <source>Video Input:</source>
        <translation>Видеовход:</translation>
    </message>
    <message>
        <source>File Size Limit:</source>
        <translation>Предел размера:</translation>
    </message>
    <message>
        <source>MP3 Encoding Rate:</source>
        <translation>Битрейт MP3:</translation>
    </message>
    <message>
        <source>bits/s</source>
        <translation>бит/с</translation>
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
        <source>No audio device detected. Please check your audio configuration.</source>
        <translation>Аудиоустройство не найдено. Проверьте настройки звука.</translation>
    </message>
    <message>
        <source>No video capture device detected. Please check your video camera configuration.</source>
        <translation>Камера не найдена. Проверьте настройки камеры.</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Сохранить как</translation>
    </message>
    <message>
        <source>AVI (*.avi);;All Files (*)</source>
        <translation>AVI (*.avi);;Все файлы (*)</translation>
    </message>
    <message>
        <source>Media (*.wmv *.avi);;All Files (*)</source>
        <translation>Медиа (*.wmv *.avi);;Все файлы (*)</translation>
    </message>
    <message>
        <source>MP3 (*.mp3);;All Files (*)</source>
        <translation>MP3 (*.mp3);;Все файлы (*)</translation>
    </message>
    <message>
        <source>The save path is too long. Please choose a shorter one.</source>
        <translation>Путь слишком длинный. Выберите короче.</translation>
    </message>
    <message>
        <source>60 minutes</source>
        <translation>60 минут</translation>
    </message>
    <message>
        <source>5 minutes</source>
        <translation>5 минут</translation>
    </message>
    <message>
        <source>10 minutes</source>
        <translation>10 минут</translation>
    </message>
    <message>
        <source>30 minutes</source>
        <translation>30 минут</translation>
    </message>
    <message>
        <source>100 minutes</source>
        <translation>100 минут</translation>
    </message>
    <message>
        <source>120 minutes</source>
        <translation>120 минут</translation>
    </message>
    <message>
        <source>240 minutes</source>
        <translation>240 минут</translation>
    </message>
    <message>
        <source>400 minutes</source>
        <translation>400 минут</translation>
    </message>
    <message>
        <source>600 minutes</source>
        <translation>600 минут</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>Без ограничений</translation>
    </message>
    <message>
        <source>Full Desktop</source>
        <translation>Весь рабочий стол</translation>
    </message>
    <message>
        <source>Desktop Region</source>
        <translation>Область рабочего стола</translation>
    </message>
</context>
<context>
    <name>Gessik::MainWindow</name>
    <message>
        <source>Audio/Video Recorder - Dorvu</source>
        <translation>Запись аудио/видео - Dorvu</translation>
    </message>
    <message>
        <source>New Recording Task</source>
        <translation>Новая запись</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Screen Image Annotation</source>
        <translation>Аннотации на экране</translation>
    </message>
    <message>
        <source>Save Folder</source>
        <translation>Папка сохранения</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>00:00:00</source>
        <translation>00:00:00</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>About Dorvu</source>
        <translation>О программе Dorvu</translation>
    </message>
    <message>
        <source>Audio/Video Recorder</source>
        <translation>Запись аудио/видео</translation>
    </message>
    <message>
        <source>Click right-bottom tray icon or press Ctrl+P to pause recording.</source>
        <translation>Щёлкните значок в трее или нажмите Ctrl+P, чтобы приостановить запись.</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Продолжить</translation>
    </message>
    <message>
        <source>Audio device unable to capture any data. Please unselect &apos;Record Audio&apos; in &apos;Audio Settings&apos;.</source>
        <translation>Аудиоустройство не передаёт данные. Снимите флажок «Записывать звук» в разделе «Аудио».</translation>
    </message>
    <message>
        <source>Unable to save the recording to %1.</source>
        <translation>Не удаётся сохранить запись в %1.</translation>
    </message>
</context>
</TS>
