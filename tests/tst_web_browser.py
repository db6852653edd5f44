#!/usr/bin/python3
"""The family web site in headless Chromium: the start page loads without a
console error, a search on a surname lists its persons and a result opens
their page, and axe-core finds no serious or critical fault on the start
page, a couple page, list pages and the two charts.

Arguments: the telgboek-web program and the sample family's folder.
Exit 77 (skipped) only when Chromium or its driver is not installed."""
import os
import shutil
import subprocess
import sys
import tempfile

SKIP = 77


def skip(why):
    print("SKIP: " + why)
    sys.exit(SKIP)


chrome = shutil.which("chromium") or shutil.which("chromium-browser")
driver = shutil.which("chromedriver")
if not chrome or not driver:
    skip("Chromium or chromedriver is not installed (bash scripts/install-deps.sh web)")
try:
    from selenium import webdriver
    from selenium.webdriver.chrome.service import Service
    from selenium.webdriver.common.by import By
    from selenium.webdriver.support.ui import WebDriverWait
except ImportError:
    skip("python3-selenium is not installed (bash scripts/install-deps.sh web)")


def axe_path():
    npm = shutil.which("npm")
    roots = [subprocess.run([npm, "root", "-g"], capture_output=True, text=True).stdout.strip()] if npm else []
    roots.append("/usr/lib/node_modules")
    for root in roots:
        pad = os.path.join(root, "axe-core", "axe.min.js")
        if os.path.isfile(pad):
            return pad
    sys.exit("FAIL: axe-core is not installed (bash scripts/install-deps.sh web)")


prog, family = sys.argv[1], sys.argv[2]
axe = open(axe_path(), encoding="utf-8").read()
fouten = []

with tempfile.TemporaryDirectory() as uit:
    subprocess.run([prog, family, uit, "--lang", "both", "--title", "Van den Berg"], check=True,
                   stdout=subprocess.DEVNULL)
    opts = webdriver.ChromeOptions()
    opts.binary_location = chrome
    for a in ("--headless=new", "--no-sandbox", "--disable-gpu", "--disable-dev-shm-usage",
              "--window-size=1200,900"):
        opts.add_argument(a)
    opts.set_capability("goog:loggingPrefs", {"browser": "ALL"})
    b = webdriver.Chrome(service=Service(driver), options=opts)
    b.set_script_timeout(60)
    try:
        def open_page(rel):
            b.get("file://" + os.path.join(uit, rel))

        def axe_check(rel):
            open_page(rel)
            b.execute_script(axe)
            res = b.execute_async_script(
                "var klaar = arguments[arguments.length - 1];"
                "axe.run(document).then(function (r) { klaar(r.violations); });")
            for v in res:
                if v["impact"] in ("serious", "critical"):
                    fouten.append("%s: %s (%s): %s" % (rel, v["id"], v["impact"],
                                                       v["nodes"][0]["html"] if v["nodes"] else ""))

        # The start page loads cleanly.
        open_page("nl/index.html")
        for regel in b.get_log("browser"):
            if regel["level"] == "SEVERE":
                fouten.append("console: " + regel["message"])

        # A surname lists its persons; a result leads to the person's page.
        veld = b.find_element(By.ID, "zoek-in")
        veld.send_keys("vries")
        WebDriverWait(b, 10).until(lambda d: d.find_elements(By.CSS_SELECTOR, "#zoek-uit a"))
        links = b.find_elements(By.CSS_SELECTOR, "#zoek-uit a")
        teksten = [a.text for a in links]
        if not any(t.startswith("Johanna de Vries") for t in teksten):
            fouten.append("search 'vries' lists: %r" % teksten)
        doel = next(a for a in links if a.text.startswith("Johanna de Vries"))
        doel.click()
        WebDriverWait(b, 10).until(lambda d: "/p/" in d.current_url)
        if not b.current_url.endswith("#p-A0002") or not b.find_elements(By.ID, "p-A0002"):
            fouten.append("search result opened " + b.current_url)
        # Enter in the search field keeps the user on the page.
        open_page("en/index.html")
        veld = b.find_element(By.ID, "zoek-in")
        veld.send_keys("zzzz\n")
        stat = b.find_element(By.ID, "zoek-stat").text
        if stat != "Nothing found":
            fouten.append("search 'zzzz' says %r" % stat)

        for rel in ("nl/index.html", "nl/p/A0006-E0003.html", "en/lijst/1.html", "nl/lijst/3.html",
                    "nl/g212/A0006-E0003.html", "en/g5/A0020.html", "en/lv/A0006.html"):
            axe_check(rel)
    finally:
        b.quit()

for f in fouten:
    print("FAIL: " + f)
print("%d passed, %d failed" % (1 if not fouten else 0, 1 if fouten else 0))
sys.exit(1 if fouten else 0)
