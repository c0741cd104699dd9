import { JsonDiff } from './JsonDiff';

export default JsonDiff;
