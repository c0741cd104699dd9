import { CodePlayground } from './CodePlayground';

export default CodePlayground;
