import { XmlInspector } from './XmlInspector';

export default XmlInspector;
