"""The reference merge: Python's ipaddress.collapse_addresses over each version of
a list of blocks (one a line), IPv4 first, one block a line.

    python3 bench/ip_collapse.py PATH
"""
import ipaddress
import sys

v4, v6 = [], []
with open(sys.argv[1]) as lines:
    for line in lines:
        network = ipaddress.ip_network(line.strip())
        (v4 if network.version == 4 else v6).append(network)
out = sys.stdout
for networks in (v4, v6):
    out.writelines(f"{network}\n" for network in ipaddress.collapse_addresses(networks))
