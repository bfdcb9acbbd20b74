#!/usr/bin/env python3
"""Checks that every shown text has a finished translation.

    check-translations.py LUPDATE

The program's texts are written in Russian in the sources of files/, pages/,
session/, ui/ and app/, inside tr(), QCoreApplication::translate(), QT_TR_NOOP() or
QT_TRANSLATE_NOOP(). This check fails
  - when a Russian text stands outside those calls (a text the user would see
    untranslated), unless it is data that never changes with the language;
  - when lupdate, run on the sources into a copy of each translations/*.ts,
    finds a text the .ts lacks (it comes in unfinished), a translation marked
    unfinished or left empty, or a text the sources no longer have (the .ts
    is then not up to date: `cmake --build build --target update_translations`).
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

TOP = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
FOLDERS = ['files', 'pages', 'session', 'ui', 'app']
# The options of the update_translations target (translations/CMakeLists.txt).
LUPDATE_OPTIONS = ['-locations', 'none', '-no-obsolete', '-source-language', 'ru']
TRANSLATING = ('tr', 'translate', 'QT_TR_NOOP', 'QT_TRANSLATE_NOOP')
# Russian words that are names, not texts: folder and file names, the
# application's own name (which names its cache folders), the categories the
# actions keep as data. They stay the same in every language.
DATA = {
    'Гость',      # the guest's folder
    'рисунок',    # the file name of a template whose page had none
    'Колорашка',  # the application's name
    'Файл', 'История', 'Настройки', 'Справка',  # the actions' categories
}

LITERAL = re.compile(r'"(?:[^"\\\n]|\\.)*"')
CYRILLIC = re.compile('[\u0400-\u04ff]')


def sources():
    for folder in FOLDERS:
        for root, _, names in os.walk(os.path.join(TOP, folder)):
            for name in sorted(names):
                if name.endswith(('.cpp', '.h')):
                    yield os.path.join(root, name)


def without_comments(text):
    """The text with its comments blanked out, string literals kept, so that
    offsets stay the same."""
    out = []
    i = 0
    while i < len(text):
        if text.startswith('//', i):
            end = text.find('\n', i)
            end = len(text) if end < 0 else end
            out.append(' ' * (end - i))
            i = end
        elif text.startswith('/*', i):
            end = text.find('*/', i) + 2
            out.append(re.sub(r'[^\n]', ' ', text[i:end]))
            i = end
        elif text[i] == '"':
            m = LITERAL.match(text, i)
            end = m.end() if m else i + 1
            out.append(text[i:end])
            i = end
        elif text[i] == "'":
            m = re.compile(r"'(?:[^'\\\n]|\\.)*'").match(text, i)
            end = m.end() if m else i + 1
            out.append(text[i:end])
            i = end
        else:
            out.append(text[i])
            i += 1
    return ''.join(out)


def calling(text, at):
    """The name of the call whose parentheses hold the offset, if any."""
    depth = 0
    i = at - 1
    while i >= 0:
        c = text[i]
        if c == ')':
            depth += 1
        elif c == '(':
            if depth == 0:
                m = re.search(r'(\w+)\s*$', text[:i])
                return m.group(1) if m else ''
            depth -= 1
        elif c in ';{}' and depth == 0:
            return ''
        i -= 1
    return ''


def untranslated_literals():
    faults = []
    for path in sources():
        text = without_comments(open(path, encoding='utf-8').read())
        # The same text with the literals' insides blanked, so that their
        # brackets do not count when a call is looked for.
        skeleton = LITERAL.sub(lambda m: '"' + ' ' * (len(m.group(0)) - 2) + '"', text)
        for m in LITERAL.finditer(text):
            literal = m.group(0)[1:-1]
            if not CYRILLIC.search(literal) or literal in DATA:
                continue
            if calling(skeleton, m.start()) in TRANSLATING:
                continue
            line = text.count('\n', 0, m.start()) + 1
            faults.append(f'{os.path.relpath(path, TOP)}:{line}: "{literal}" is shown '
                          'untranslated: put it in tr() or QT_TRANSLATE_NOOP()')
    return faults


def unfinished_translations(lupdate):
    faults = []
    folder = os.path.join(TOP, 'translations')
    with tempfile.TemporaryDirectory() as scratch:
        for name in sorted(os.listdir(folder)):
            if not name.endswith('.ts'):
                continue
            committed = os.path.join(folder, name)
            copy = os.path.join(scratch, name)
            shutil.copyfile(committed, copy)
            subprocess.run([lupdate, '-silent', '-I', TOP, *sources(), *LUPDATE_OPTIONS, '-ts', copy],
                           check=True)
            for context in ET.parse(copy).getroot().iter('context'):
                for message in context.iter('message'):
                    translation = message.find('translation')
                    where = f'{name}: {context.findtext("name")}: "{message.findtext("source")}"'
                    if translation.get('type') == 'unfinished':
                        faults.append(f'{where} has no finished translation')
                    elif not (translation.text or '').strip() and not message.get('numerus'):
                        faults.append(f'{where} has an empty translation')
            if open(copy, 'rb').read() != open(committed, 'rb').read() and not faults:
                faults.append(f'{name} is not up to date with the sources: run '
                              'cmake --build build --target update_translations')
    return faults


def main():
    faults = untranslated_literals() + unfinished_translations(sys.argv[1])
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == '__main__':
    sys.exit(main())
