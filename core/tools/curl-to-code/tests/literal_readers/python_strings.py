# Prints every string constant of the Python program on standard input, one per line in hex.
import ast
import sys

tree = ast.parse(sys.stdin.buffer.read().decode("utf-8"))
for node in ast.walk(tree):
    if isinstance(node, ast.Constant) and isinstance(node.value, str):
        print(node.value.encode("utf-8", "surrogatepass").hex())
