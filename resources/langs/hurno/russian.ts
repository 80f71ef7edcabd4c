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
    <name>Hurno::Dialog</name>
    <message>
        <source>Web Image Downloader - Dorvu</source>
        <translation>Загрузчик изображений - Dorvu</translation>
    </message>
    <message>
        <source>Web Page URL:</source>
        <translation>URL страницы:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>http://</source>
        <translation>http://</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Загрузка</translation>
    </message>
    <message>
        <source>Download Image Types and Minimum Sizes:</source>
        <translation>Типы изображений и мин. размеры:</translation>
    </message>
    <message>
        <source>JPG</source>
        <translation>JPG</translation>
    </message>
    <message>
        <source>GIF</source>
        <translation>GIF</translation>
    </message>
    <message>
        <source>PNG</source>
        <translation>PNG</translation>
    </message>
    <message>
        <source>JPEG</source>
        <translation>JPEG</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Save Path:</source>
        <translation>Сохранить в:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Images:</source>
        <translation>Изображения:</translation>
    </message>
    <message>
        <source>Scale View:</source>
        <translation>Масштаб:</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Во весь экран</translation>
    </message>
    <message>
        <source>Online Help</source>
        <translation>Справка онлайн</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Remove Image</source>
        <translation>Удалить изображение</translation>
    </message>
    <message>
        <source>Preview Image</source>
        <translation>Просмотр</translation>
    </message>
    <message>
        <source>Remove All</source>
        <translation>Удалить все</translation>
    </message>
    <message>
        <source>Open Containing Folder</source>
        <translation>Открыть папку</translation>
    </message>
    <message>
        <source>Web Images Download Completed</source>
        <translation>Загрузка изображений завершена</translation>
    </message>
    <message>
        <source>Web Image Downloader</source>
        <translation>Загрузчик изображений</translation>
    </message>
    <message>
        <source>Incorrect Web Page URL</source>
        <translation>Неверный URL страницы</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Failed to load URL</source>
        <translation>Не удалось загрузить URL</translation>
    </message>
    <message>
        <source>Saved Images:</source>
        <translation>Сохранено изображений:</translation>
    </message>
    <message>
        <source>Choose the folder to save downloaded files</source>
        <translation>Выберите папку для загрузок</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Восстановить</translation>
    </message>
    <message>
        <source>Dorvu Download Notification</source>
        <translation>Уведомление о загрузке Dorvu</translation>
    </message>
</context>
</TS>
