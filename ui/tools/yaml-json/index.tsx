import { YamlJson } from './YamlJson';

export default YamlJson;
