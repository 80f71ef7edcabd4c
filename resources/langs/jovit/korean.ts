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
    <name>Jovit::Dialog</name>
    <message>
        <source>File Integrity Verifier</source>
        <translation>파일 무결성 검사기</translation>
    </message>
    <message>
        <source>Verify File</source>
        <translation>파일 검사</translation>
    </message>
    <message>
        <source>Hash algorithm:</source>
        <translation>해시 알고리즘:</translation>
    </message>
    <message>
        <source>MD4</source>
        <translation>MD4</translation>
    </message>
    <message>
        <source>MD5</source>
        <translation>MD5</translation>
    </message>
    <message>
        <source>SHA-1</source>
        <translation>SHA-1</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Enter the known file hash:</source>
        <translation>알려진 파일 해시 입력:</translation>
    </message>
    <message>
        <source>Select the file to verify:</source>
        <translation>검사할 파일 선택:</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>검사</translation>
    </message>
    <message>
        <source>Compute Hash</source>
        <translation>해시 계산</translation>
    </message>
    <message>
        <source>Select a file to compute hash:</source>
        <translation>해시를 계산할 파일 선택:</translation>
    </message>
    <message>
        <source>File hash:</source>
        <translation>파일 해시:</translation>
    </message>
    <message>
        <source>Compute</source>
        <translation>계산</translation>
    </message>
    <message>
        <source>Please provide file hash.</source>
        <translation>파일 해시를 입력하십시오.</translation>
    </message>
    <message>
        <source>Please select a file to verify.</source>
        <translation>검사할 파일을 선택하십시오.</translation>
    </message>
    <message>
        <source>Please select a file for computing hash.</source>
        <translation>해시를 계산할 파일을 선택하십시오.</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>모든 파일 (*)</translation>
    </message>
    <message>
        <source>Select a file to verify</source>
        <translation>검사할 파일 선택</translation>
    </message>
    <message>
        <source>Select a file</source>
        <translation>파일 선택</translation>
    </message>
    <message>
        <source>Fails to open the selected file.</source>
        <translation>선택한 파일을 열 수 없습니다.</translation>
    </message>
    <message>
        <source>File verification passed.</source>
        <translation>파일 검사를 통과했습니다.</translation>
    </message>
    <message>
        <source>File verification failed.</source>
        <translation>파일 검사에 실패했습니다.</translation>
    </message>
    <message>
        <source>Failed to compute hash for this file.</source>
        <translation>이 파일의 해시를 계산하지 못했습니다.</translation>
    </message>
    <message>
        <source>File hash has been computed.</source>
        <translation>파일 해시를 계산했습니다.</translation>
    </message>
</context>
</TS>
