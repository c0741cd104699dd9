import { DbDiagram } from './DbDiagram';

export default DbDiagram;
