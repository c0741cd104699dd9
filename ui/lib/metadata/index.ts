export { FindingRow, type FindingRowProps } from './FindingRow';
export { FindingGroups, type FindingGroupsProps } from './FindingGroups';
export { cappedInflate } from './inflate';
export {
  FINDING_KINDS,
  groupFindings,
  itemCount,
  meaningfulFindings,
  type Finding,
  type FindingGroup,
  type FindingKind,
} from './findings';
