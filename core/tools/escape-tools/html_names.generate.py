# Writes html_names.inc: the named character references the HTML decoder knows,
# the HTML 4.01 set (less weierp, alefsym, real and image) with the code points
# of the HTML Standard, plus the punctuation names users meet most. Re-run with:
# python3 html_names.generate.py
import html.entities
import os

LEFT_OUT = {"weierp", "alefsym", "real", "image"}
EXTRA = ["apos", "Tab", "NewLine", "grave", "colon", "comma", "period", "excl", "quest", "num", "dollar",
         "percnt", "lpar", "rpar", "ast", "plus", "sol", "bsol", "semi", "equals", "commat", "lsqb", "rsqb",
         "lowbar", "lcub", "rcub", "verbar", "vert", "Hat", "check", "cross"]

names = sorted(set(html.entities.name2codepoint) - LEFT_OUT | set(EXTRA))
assert len(names) == 279, len(names)
rows = []
for name in names:
    text = html.entities.html5[name + ";"]
    assert len(text) == 1, name
    rows.append('    {"%s", 0x%04X},' % (name, ord(text)))
with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "html_names.inc"), "w") as out:
    out.write("// Written by html_names.generate.py: name and code point, sorted by name (byte order).\n")
    out.write("\n".join(rows) + "\n")
