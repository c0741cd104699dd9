// The decoded tree as text: the "Copy JSON" export and the command line's outline.
#pragma once

#include <string>
#include <vector>

#include "core/tools/asn1-inspector/decode.h"

namespace brambix::asn1_inspector {

// The node list as JSON.stringify(nodes, null, 2) writes it, members in Node's order.
std::u16string nodesJson(const std::vector<Node>& nodes);

// "<name> @<offset> · <length> bytes[ · <value>]", one node a line, two spaces a level.
std::u16string nodeSummary(const Node& node);
std::u16string outline(const std::vector<Node>& nodes);

}  // namespace brambix::asn1_inspector
