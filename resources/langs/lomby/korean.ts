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
    <name>Lomby::EkInfoDialog</name>
    <message>
        <source>Dorvu program crashed. We are sorry for any inconvenience caused to you.</source>
        <translation>Dorvu 프로그램이 비정상 종료되었습니다. 불편을 드려 죄송합니다.</translation>
    </message>
    <message>
        <source>Sending crash error report...</source>
        <translation>오류 보고서 보내는 중...</translation>
    </message>
    <message>
        <source>Crash error report has been sent.</source>
        <translation>오류 보고서를 보냈습니다.</translation>
    </message>
</context>
<context>
    <name>Lomby::EkInfoDialogClass</name>
    <message>
        <source>Crash Report</source>
        <translation>충돌 보고서</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>다시 시작</translation>
    </message>
    <message>
        <source>Send Error Report</source>
        <translation>오류 보고서 보내기</translation>
    </message>
</context>
</TS>
