#!/bin/sh
# Re-extracts every text the programs show into their translation sources, one file per language
# of the language table each program uses. Existing translations are kept; texts that left the
# code are dropped. Run from anywhere after changing texts, then translate what lupdate marks
# "unfinished" (tests/resources/tst_translations fails until every file is complete).
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
lupdate=${LUPDATE:-/usr/lib/qt6/bin/lupdate}
[ -x "$lupdate" ] || lupdate=$(command -v lupdate)

# The main window's menu: every language but English, which is the texts' own language.
main_languages="german:de_DE spanish:es_ES french:fr_FR portuguese:pt_BR russian:ru_RU arabic:ar_SA
chinese:zh_CN japanese:ja_JP korean:ko_KR dutch:nl_NL italian:it_IT danish:da_DK finnish:fi_FI
norwegian:nb_NO swedish:sv_SE greek:el_GR polish:pl_PL turkish:tr_TR thai:th_TH ukrainian:uk_UA"
# The companions speak every language of the main program: its stored choice reaches them all.
companion_languages=$main_languages

# update <folder under resources/langs or "."> <languages> <source folders...>
update() {
    out=$1 languages=$2
    shift 2
    # A program not (yet) in the tree gets no files.
    [ -d "$root/$1" ] || return 0
    sources=""
    for folder in "$@"; do
        [ -d "$root/$folder" ] && sources="$sources $root/$folder"
    done
    [ -n "$sources" ] || return 0
    mkdir -p "$root/resources/langs/$out"
    for entry in $languages; do
        name=${entry%%:*} locale=${entry#*:}
        # shellcheck disable=SC2086
        "$lupdate" -silent -no-obsolete -locations none -extensions cpp,h,ui -I "$root" -target-language "$locale" \
            $sources -ts "$root/resources/langs/$out/$name.ts"
    done
}

update . "$main_languages" core/app core/base core/engine core/supervisor mainwindow tasks widgets dialogs web platform
update jovit "$companion_languages" tools/verifier tools/frame widgets
update kelpa "$companion_languages" tools/locator tools/frame widgets
update falmo "$companion_languages" tools/player tools/frame widgets
update lomby "$companion_languages" maintenance/crashreporter tools/frame widgets
update updater "$companion_languages" maintenance/updater tools/frame widgets
update gessik "$companion_languages" recorder/gessik tools/frame widgets
update hurno "$companion_languages" tools/imagegrab tools/frame widgets
