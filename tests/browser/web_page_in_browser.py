#!/usr/bin/python3
"""The exported web page in a real browser.

Exports a bank with pictures as a web page through vktool, opens it in headless Chromium through
Selenium and checks what a pupil meets: no request leaves the page and none fails, no script error,
every picture loads, every text and answer shows, right and wrong answers chosen by mouse and by
keyboard say so, the score, a phone's width, printing to PDF, and the page with scripts off; and
that the program's own page viewer shows the questions and answers too.

Run with the system's Python, where Debian's python3-selenium lives. A browser that cannot start
fails the test with the reason: it never passes without having looked.
"""
import argparse
import base64
import html
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

CHROMIUM = "/usr/bin/chromium"
CHROMEDRIVER = "/usr/bin/chromedriver"
# What Chromium needs to start as root in a container without a network: no sandbox, no GPU, and
# none of the background services that would try to reach a server.
CHROMIUM_FLAGS = ["--headless=new", "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
                  "--disable-background-networking", "--disable-component-update", "--disable-sync",
                  "--disable-dev-shm-usage", "--disable-extensions", "--no-default-browser-check",
                  "--window-size=1024,900"]

failures = []


def check(condition, what):
    if not condition:
        failures.append(what)
        print("FAILED: " + what, flush=True)
    return condition


def fail_now(what):
    print("FAILED: " + what, file=sys.stderr, flush=True)
    sys.exit(1)


try:
    from selenium import webdriver
    from selenium.common.exceptions import WebDriverException
    from selenium.webdriver.chrome.service import Service
    from selenium.webdriver.common.action_chains import ActionChains
    from selenium.webdriver.common.by import By
    from selenium.webdriver.common.keys import Keys
    from selenium.webdriver.common.print_page_options import PrintOptions
except ImportError as error:
    fail_now("Selenium is not installed for " + sys.executable + " (" + str(error) +
             "): run scripts/bootstrap, which installs python3-selenium")


def start_browser(profile):
    for program in (CHROMIUM, CHROMEDRIVER):
        if not Path(program).exists():
            fail_now(program + " is missing: run scripts/bootstrap, which installs chromium and chromium-driver")
    options = webdriver.ChromeOptions()
    options.binary_location = CHROMIUM
    for flag in CHROMIUM_FLAGS + ["--user-data-dir=" + str(profile)]:
        options.add_argument(flag)
    options.set_capability("goog:loggingPrefs", {"browser": "ALL", "performance": "ALL"})
    try:
        return webdriver.Chrome(service=Service(executable_path=CHROMEDRIVER), options=options)
    except WebDriverException as error:
        fail_now("Chromium could not start (it needs --no-sandbox as root, or the rights to a sandbox): " +
                 str(error.msg or error).strip())


def plain(markup):
    """What a browser shows of a bank's text: its markup gone, references resolved, spaces joined."""
    text = re.sub(r"<[^>]*>", " ", markup)
    return " ".join(html.unescape(text).split())


def shown(element):
    return " ".join(element.text.split())


def requests_and_failures(driver, page_url):
    """The page's requests for anything but itself and data URLs, and those of its requests that
    failed. The browser's own pages (its new tab) are not the page's."""
    ours, urls, others, failed = set(), set(), [], []
    for entry in driver.get_log("performance"):
        message = json.loads(entry["message"])["message"]
        params = message["params"]
        if message["method"] == "Network.requestWillBeSent" and params.get("documentURL") == page_url:
            ours.add(params["requestId"])
            url = params["request"]["url"]
            urls.add(url)
            if url != page_url and not url.startswith("data:"):
                others.append(url)
        elif message["method"] == "Network.loadingFailed" and params["requestId"] in ours:
            failed.append(params.get("errorText", "?"))
    check(page_url in urls, "the browser's record of requests holds the page's own")
    return others, failed


def result_of(question):
    return shown(question.find_element(By.CSS_SELECTOR, ".result"))


def tab_to(driver, target, limit=80):
    """Presses Tab until target has the focus."""
    for _ in range(limit):
        if driver.execute_script("return document.activeElement") == target:
            return True
        ActionChains(driver).send_keys(Keys.TAB).perform()
    return False


def check_page(driver, url, bank, title):
    driver.get(url)
    check(driver.title == title, "the page is titled with the bank's name: " + repr(driver.title))
    others, failed = requests_and_failures(driver, url)
    check(not others, "the page asks for nothing but itself: " + ", ".join(others))
    check(not failed, "no request fails: " + ", ".join(failed))

    sections = driver.find_elements(By.CSS_SELECTOR, ".question")
    check(len(sections) == len(bank), "every question is on the page: %d of %d" % (len(sections), len(bank)))
    pictures = driver.find_elements(By.CSS_SELECTOR, "img")
    check(len(pictures) == sum(1 for q in bank if q["picture"]), "every picture is on the page")
    for picture in pictures:
        loaded = driver.execute_script("return arguments[0].complete && arguments[0].naturalWidth > 0", picture)
        check(loaded and picture.is_displayed(), "picture %s loads and shows" % picture.get_attribute("alt"))
    for number, (section, question) in enumerate(zip(sections, bank), start=1):
        check(shown(section.find_element(By.CSS_SELECTOR, "h2")) == "Question %d" % number, "question %d's heading" % number)
        text = section.find_element(By.CSS_SELECTOR, ".text")
        check(text.is_displayed() and shown(text) == plain(question["text"]),
              "question %d's text shows: %r" % (number, shown(text)))
        answers = [a for a in question["answers"] if a]
        buttons = section.find_elements(By.CSS_SELECTOR, ".answers button")
        expected = ["%s. %s" % (chr(65 + i), plain(a)) for i, a in enumerate(answers)]
        check([shown(b) for b in buttons] == expected, "question %d's answers show as buttons: %r"
              % (number, [shown(b) for b in buttons]))
        check(all(b.is_displayed() for b in buttons), "question %d's buttons show" % number)
        check(section.find_element(By.CSS_SELECTOR, ".result").get_attribute("aria-live") == "polite",
              "question %d's message is announced" % number)
    return sections


def letter_of(question):
    answers = [i for i, a in enumerate(question["answers"]) if a]
    return chr(65 + answers.index(question["correct"]))


def check_answers(driver, sections, bank):
    right = [b for b in sections[0].find_elements(By.CSS_SELECTOR, ".answers button")
             if b.get_attribute("data-letter") == letter_of(bank[0])][0]
    wrong = [b for b in sections[0].find_elements(By.CSS_SELECTOR, ".answers button")
             if b.get_attribute("data-letter") != letter_of(bank[0])][0]
    # By mouse: a wrong answer, then the right one; the second choice replaces the first.
    wrong.click()
    check(result_of(sections[0]) == "Not correct: the answer is " + letter_of(bank[0]),
          "a wrong answer by mouse says so: " + repr(result_of(sections[0])))
    check(wrong.get_attribute("aria-pressed") == "true", "the chosen answer is marked")
    right.click()
    check(result_of(sections[0]) == "Correct", "the right answer by mouse says so: " + repr(result_of(sections[0])))
    check(wrong.get_attribute("aria-pressed") == "false" and right.get_attribute("aria-pressed") == "true",
          "choosing again changes the choice")

    # By keyboard: Tab to the right answer of question 2 and press Space, to a wrong answer of
    # question 3 and press Enter.
    buttons2 = sections[1].find_elements(By.CSS_SELECTOR, ".answers button")
    target = [b for b in buttons2 if b.get_attribute("data-letter") == letter_of(bank[1])][0]
    if check(tab_to(driver, target), "Tab reaches question 2's answers"):
        ActionChains(driver).send_keys(Keys.SPACE).perform()
        check(result_of(sections[1]) == "Correct", "the right answer by keyboard says so: " + repr(result_of(sections[1])))
    buttons3 = sections[2].find_elements(By.CSS_SELECTOR, ".answers button")
    target = [b for b in buttons3 if b.get_attribute("data-letter") != letter_of(bank[2])][0]
    if check(tab_to(driver, target), "Tab reaches question 3's answers"):
        ActionChains(driver).send_keys(Keys.ENTER).perform()
        check(result_of(sections[2]) == "Not correct: the answer is " + letter_of(bank[2]),
              "a wrong answer by keyboard says so: " + repr(result_of(sections[2])))

    # The score, by keyboard: two right of those that have a correct answer; the rest marked.
    check_button = driver.find_element(By.XPATH, "//button[normalize-space()='Check my answers']")
    if check(tab_to(driver, check_button, limit=400), "Tab reaches Check my answers"):
        ActionChains(driver).send_keys(Keys.ENTER).perform()
    total = sum(1 for q in bank if q["correct"] >= 0)
    score = shown(driver.find_element(By.CSS_SELECTOR, ".score"))
    check(score == "2 of %d correct" % total, "the score: " + repr(score))
    if len(sections) > 3:
        check(result_of(sections[3]) == "Not answered: the answer is " + letter_of(bank[3]),
              "an unanswered question is marked: " + repr(result_of(sections[3])))


def check_console(driver):
    problems = [e["message"] for e in driver.get_log("browser") if e["level"] in ("SEVERE", "WARNING")]
    check(not problems, "no error or warning in the console: " + " | ".join(problems))


def check_narrow(driver):
    driver.set_window_size(360, 740)
    fits = driver.execute_script(
        "return document.documentElement.scrollWidth <= document.documentElement.clientWidth")
    check(fits, "the page fits a phone's width without scrolling sideways")
    driver.set_window_size(1024, 900)


def check_print(driver, folder, bank):
    options = PrintOptions()
    options.background = False
    pdf = folder / "quiz.pdf"
    pdf.write_bytes(base64.b64decode(driver.print_page(options)))
    if not shutil.which("pdftotext"):
        check(False, "pdftotext (poppler-utils) reads the printed page")
        return
    text = " ".join(subprocess.run(["pdftotext", "-layout", str(pdf), "-"], capture_output=True, text=True,
                                   check=True).stdout.split())
    first = [a for a in bank[0]["answers"] if a]
    check("Question 1" in text and "A. " + plain(first[0]) in text, "the printed page shows lettered answers")
    check("Check my answers" not in text and not re.search(r"\bCorrect\b|Not correct|Not answered|\d+ of \d+ correct", text),
          "results and the check button do not print")


def check_without_scripts(driver, url, bank):
    driver.execute_cdp_cmd("Emulation.setScriptExecutionDisabled", {"value": True})
    driver.get(url)
    body = shown(driver.find_element(By.TAG_NAME, "body"))
    check("Check my answers" not in body, "without scripts there is no check button")
    plain_list = driver.execute_script(
        "return Array.prototype.every.call(document.querySelectorAll('.answers button'),"
        " function (b) { return getComputedStyle(b).borderTopStyle === 'none'; })")
    check(plain_list, "without scripts the answers show as a plain list, not as buttons that do nothing")
    for number, question in enumerate(bank, start=1):
        check("Question %d" % number in body and plain(question["text"]) in body,
              "without scripts question %d reads" % number)
        for i, answer in enumerate(a for a in question["answers"] if a):
            check("%s. %s" % (chr(65 + i), plain(answer)) in body,
                  "without scripts answer %s of question %d reads" % (chr(65 + i), number))
    driver.execute_cdp_cmd("Emulation.setScriptExecutionDisabled", {"value": False})


def check_own_viewer(vktool, page, bank):
    """The program's own page viewer, which runs no scripts, shows the questions and their answers."""
    environment = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    layout = subprocess.run([vktool, "layout", str(page), "--width", "800", "--fake-fonts"], capture_output=True,
                            text=True, env=environment)
    if not check(layout.returncode == 0, "vktool layout reads the page: " + layout.stderr.strip()):
        return
    text = " ".join(" ".join(re.findall(r'^\s*line .*?"(.*)"$', layout.stdout, re.M)).split())
    for number, question in enumerate(bank, start=1):
        check(plain(question["text"]) in text, "the viewer shows question %d's text" % number)
        for i, answer in enumerate(a for a in question["answers"] if a):
            check("%s. %s" % (chr(65 + i), plain(answer)) in text,
                  "the viewer shows answer %s of question %d" % (chr(65 + i), number))
    check("Check my answers" not in text, "the viewer shows no check button")


def check_in_german(driver, args, folder, bank):
    """The page exported by vktool run in German speaks German: headings, button and score."""
    page = folder / "quiz-de.html"
    environment = {k: v for k, v in os.environ.items() if k not in ("LC_ALL", "LC_MESSAGES")}
    environment.update(LANGUAGE="de", LANG="de_DE.UTF-8")
    subprocess.run([args.vktool, "export", args.bank, "--format", "web", "--images", args.images, "-o", str(page)],
                   check=True, env=environment)
    driver.get(page.as_uri())
    check(driver.find_element(By.TAG_NAME, "html").get_attribute("lang") == "de", "the German page says it is German")
    headings = [shown(h) for h in driver.find_elements(By.CSS_SELECTOR, ".question h2")]
    check(headings == ["Frage %d" % n for n in range(1, len(bank) + 1)], "the German headings: %r" % headings[:3])
    button = driver.find_element(By.CSS_SELECTOR, ".check button")
    check(shown(button) == "Antworten pr\u00fcfen", "the German check button: %r" % shown(button))
    button.click()
    score = shown(driver.find_element(By.CSS_SELECTOR, ".score"))
    check(re.fullmatch(r"0 von \d+ richtig", score) is not None, "the German score: %r" % score)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--vktool", required=True)
    parser.add_argument("--bank", required=True)
    parser.add_argument("--images", required=True)
    args = parser.parse_args()
    with tempfile.TemporaryDirectory(prefix="duz-browser-") as temp:
        folder = Path(temp)
        page = folder / "quiz.html"
        subprocess.run([args.vktool, "export", args.bank, "--format", "web", "--images", args.images, "-o", str(page)],
                       check=True)
        bank = json.loads(subprocess.run([args.vktool, "info", args.bank, "--json"], capture_output=True, text=True,
                                         check=True).stdout)["questions"]
        bank = [q for q in bank if any(q["answers"])]
        check(len(bank) >= 4 and sum(1 for q in bank if q["picture"]) >= 2, "the bank has questions and pictures")
        check_own_viewer(args.vktool, page, bank)
        driver = start_browser(folder / "profile")
        try:
            url = page.as_uri()
            sections = check_page(driver, url, bank, Path(args.bank).stem)
            check_answers(driver, sections, bank)
            check_console(driver)
            check_narrow(driver)
            check_print(driver, folder, bank)
            check_without_scripts(driver, url, bank)
            check_in_german(driver, args, folder, bank)
        finally:
            driver.quit()
    if failures:
        print("%d check(s) failed" % len(failures), file=sys.stderr)
        return 1
    print("the web page works in Chromium")
    return 0


if __name__ == "__main__":
    sys.exit(main())
